// The library's bitmap resources: the skins' pieces, made at build time.
#pragma once

#include <span>

#include "usercontrol/usercontrol.h"

namespace glint {

std::span<const uc::Resource> skin_resources();

} // namespace glint
