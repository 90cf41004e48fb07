// A line drawn between two points of its container.
#pragma once

#include "forms/forms.h"
#include "forms/qt/control.h"

#include <QWidget>

namespace view {

class LineView : public QWidget, public ControlView {
public:
    LineView(forms::Line& line, QWidget* parent);

    void sync() override { update(); }
    // The box around the line, with room for its width.
    QRect shown_box(const QRect& box) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The box around the line `y_offset` pixels down its container.
    QRect bounds(int y_offset) const;
    int y_offset() const { return geometry().top() - bounds(0).top(); }

    forms::Line& line_;
};

} // namespace view
