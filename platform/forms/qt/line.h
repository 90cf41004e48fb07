// A line drawn between two points of its container.
#pragma once

#include "forms/forms.h"

#include <QWidget>

namespace view {

class LineView : public QWidget {
public:
    LineView(forms::Line& line, QWidget* parent);

    // The box around the line, with room for its width.
    QRect bounds(int y_offset) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int y_offset() const { return geometry().top() - bounds(0).top(); }

    forms::Line& line_;
};

} // namespace view
