#pragma once
// Figure scripts: the language of tools/gdi-oracle (see its README), drawn with our layer so
// that a picture can be compared with the one a real GDI made of the same script; and the
// picture files (PPM, PNG) the two are exchanged and kept in.
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "gdi/gdi.h"

namespace gdi_test {

using Picture = std::unique_ptr<gdi::Surface>;

// Draws the script the way the oracle does, a new picture at each `surface` line: each
// figure creates its brush and pen, selects them, draws once, selects the previous ones back
// and deletes its own. Lines starting with '#' are comments. Throws std::runtime_error on a
// malformed script.
std::vector<Picture> render_scripts(std::istream& script);
// The same for a script of exactly one picture.
Picture render_script(std::istream& script);

// The names of a script's pictures, from its "# case NAME" lines, in order.
std::vector<std::string> case_names(std::istream& script);

// Binary PPMs (P6): one picture, and every picture of a stream of them (the oracle's output).
std::string to_ppm(const gdi::Surface& surface);
std::vector<Picture> read_ppms(std::istream& in);

// RGB PNG files, through libpng; both throw std::runtime_error when the file cannot be used.
void write_png(const gdi::Surface& surface, const std::string& path);
Picture read_png(const std::string& path);

// Number of pixels that differ (the whole area when the sizes differ); the first one's
// position goes to `first` as "(x, y)".
long count_differences(const gdi::Surface& a, const gdi::Surface& b, std::string* first = nullptr);

} // namespace gdi_test
