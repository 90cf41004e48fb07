// The four exports of libGlintbutton.so.
#include "glintbutton/library.h"

USERCONTROL_EXPORTS(glint::button_library())
