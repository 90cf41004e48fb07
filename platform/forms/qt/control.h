// What every widget of a control does for the window (FormView): it is made
// for its model in its container, connects the user's actions to the model's
// user-action methods, and shows what the model holds. The window does the
// rest, alike for every kind: font, enabling, place, visibility and focus.
//
// A new kind of control is a widget class of its own file deriving from this,
// with a constructor (Model&, QWidget* parent), and its line in formview.cpp.
#pragma once

#include <QRect>

namespace view {

class ControlView {
public:
    virtual ~ControlView() = default;

    // Shows what the model holds, without telling the model anything.
    virtual void sync() = 0;
    // The box the widget takes for the control's box (in its container's
    // pixels, under the strip of a tab control and a frame's heads).
    virtual QRect shown_box(const QRect& box) const { return box; }
};

} // namespace view
