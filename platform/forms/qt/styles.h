// The styles some kinds of control are drawn in, one of each for the whole
// application (they belong to it and go with it).
#pragma once

class QStyle;

namespace view {

// The classic style: the sunken white square or circle of check boxes and
// option buttons, which looks the same whatever colour their caption has.
QStyle* classic_style();

// The application's style, with drop-down lists that open as a scrolled list
// of their visible items under their box (over it where there is no room
// under it), rather than a menu as tall as their items.
QStyle* list_style();

} // namespace view
