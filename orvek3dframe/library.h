// The library's description: its type library and its one class.
#pragma once

#include "usercontrol/server.h"

namespace orvek {

const uc::Library& frame_library();

} // namespace orvek
