// The four exports of libOrvek3Dframe.so.
#include "orvek3dframe/library.h"

USERCONTROL_EXPORTS(orvek::frame_library())
