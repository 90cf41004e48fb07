#pragma once
// Figure scripts: the language of tools/gdi-oracle (see its README), drawn with our layer so
// that a picture can be compared with the one a real GDI made of the same script.
#include <istream>
#include <memory>
#include <string>

#include "gdi/gdi.h"

namespace gdi_test {

// Draws the script on a new surface the way the oracle does: each figure creates its brush
// and pen, selects them, draws once, selects the previous ones back and deletes its own.
// Throws std::runtime_error on a malformed script.
std::unique_ptr<gdi::Surface> RenderScript(std::istream& script);

// Binary PPM (P6) of a surface, and back.
std::string ToPpm(const gdi::Surface& surface);
std::unique_ptr<gdi::Surface> FromPpm(const std::string& ppm);

}  // namespace gdi_test
