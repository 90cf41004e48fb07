// The library's bitmap resources: its toolbox picture, made at build time.
#pragma once

#include <span>

#include "usercontrol/usercontrol.h"

namespace orvek {

std::span<const uc::Resource> frame_resources();

} // namespace orvek
