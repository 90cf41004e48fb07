// A label: its caption on the lines its box holds, broken only between words.
//
// A word (a number above all) is never broken: one wider than the label's box
// stands whole on its line. The label then takes the width its widest line
// needs where its container has room for it, and otherwise keeps its own
// width and clips the line at its edge, as a classic label does.
#pragma once

#include "forms/forms.h"
#include "forms/qt/control.h"

#include <QLabel>

namespace view {

class LabelView : public QLabel, public ControlView {
public:
    LabelView(forms::Label& label, QWidget* parent);

    void sync() override;

    // The lines the caption shows on in a box `width` wide: every line of
    // it, and with word wrap on, the most words that fit, broken at blanks.
    QStringList lines(int width) const;
    // The box the label takes for its box from the form (in its container's
    // pixels): that box, or wider as its widest line needs when the container
    // has room for it.
    QRect shown_box(const QRect& box) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    forms::Label& label_;
};

} // namespace view
