// The library's description: its type library and its one class.
#pragma once

#include "usercontrol/server.h"

namespace glint {

const uc::Library& button_library();

} // namespace glint
