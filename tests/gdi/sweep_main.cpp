// gdi-sweep: the random sweep of figures against a real GDI.
//   gdi-sweep figures SEED COUNT   writes COUNT random pictures as a figure script, each
//                                  named by a "# case NAME" line (the same for one seed)
//   gdi-sweep store DIR SCRIPT     reads the oracle's pictures of SCRIPT from standard
//                                  input and writes each as DIR/NAME.png
//   gdi-sweep compare SCRIPT       reads the oracle's pictures of SCRIPT from standard
//                                  input and prints those our layer draws differently
// golden/make-sweep.sh runs them to remake the committed sweep.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "gdi/raster.h"
#include "tests/gdi/figure_script.h"
#include "tests/gdi/seeded_random.h"

namespace {

using Random = gdi_test::SeededRandom;

const char* const kFigures[] = {"rect", "ellipse", "roundrect", "polygon", "line"};
const char* const kPenStyles[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "nullpen"};

unsigned random_colour(Random& random)
{
    return static_cast<unsigned>(random.next() & 0xFFFFFF);
}

// Whether a real GDI (Wine's) would paint stray spans for the figure: a filled ellipse or
// rounded rectangle whose corner's region walk does not end on its bottom row (see
// gdi/raster.h).
bool strays(int kind, int brushKind, int l, int t, int r, int b, int ew, int eh)
{
    const int w = std::abs(r - l), h = std::abs(b - t);
    const int cw = kind == 1 ? w : std::min(std::abs(ew), w), ch = kind == 1 ? h : std::min(std::abs(eh), h);
    return (kind == 1 || kind == 2) && brushKind != 1 && cw > 2 && ch > 2 &&
           !gdi::raster::ellipse_region_complete(cw, ch);
}

// One picture: a surface and one figure (lines: a fan of them from one point, in every
// octant), with a random pen and brush; drawn again when the real GDI would paint stray
// spans for it.
bool write_case(std::ostream& out, Random& random, int index)
{
    const int kind = random.in(0, 4);
    // Pen: mostly solid; styled pens mostly 1 pixel wide (a wider one draws solid).
    int style = random.chance(70) ? 0 : random.in(1, 5);
    int width = random.chance(20) ? random.in(0, 3) : random.in(1, 40);
    if (style != 0 && random.chance(70))
        width = 1;
    if (kind == 4 && style == 5)
        style = 0;
    // Brush: solid, null or hatched (the hatches, and HS_SOLID).
    const int brushKind = random.in(0, 2);
    const int hatch = brushKind == 2 ? (random.chance(85) ? random.in(0, 5) : 8) : 0;
    // Surface: up to 600 x 600, the figure's box odd or even, at times crossing an edge.
    const int w = random.in(random.chance(50) ? 16 : 60, random.chance(25) ? 600 : 240);
    const int h = random.in(random.chance(50) ? 16 : 60, random.chance(25) ? 600 : 240);
    const int margin = random.chance(85) ? width / 2 + 1 : -random.in(1, 20);
    auto coordinate = [&](int size) {
        return random.in(std::min(margin, size / 2), std::max(size - margin, size / 2));
    };
    int l = coordinate(w), t = coordinate(h), r = coordinate(w), b = coordinate(h);
    if (random.chance(15))
        std::swap(l, r); // corners in any order
    const int ew = random.in(0, random.chance(80) ? std::min(std::abs(r - l), 60) : std::abs(r - l) + 10);
    const int eh = random.in(0, random.chance(80) ? std::min(std::abs(b - t), 60) : std::abs(b - t) + 10);
    if (strays(kind, brushKind, l, t, r, b, ew, eh))
        return false;

    std::ostringstream name;
    name << 's' << (index < 100 ? "0" : "") << (index < 10 ? "0" : "") << index << '_' << kFigures[kind] << "_w"
         << width << '_' << kPenStyles[style];
    out << "# case " << name.str() << "\n";
    out << "surface " << w << ' ' << h << ' ' << std::hex
        << (random.chance(50) ? 0xFFFFFFu : random_colour(random)) << "\n";
    out << "pen " << std::dec << style << ' ' << width << ' ' << std::hex << random_colour(random) << "\n";
    out << "brush " << std::dec
        << (brushKind == 0   ? 0
            : brushKind == 1 ? 1
                             : 2)
        << ' ' << std::hex << random_colour(random) << std::dec << ' ' << hatch << "\n";
    switch (kind) {
    case 0:
        out << "rect " << l << ' ' << t << ' ' << r << ' ' << b << "\n";
        break;
    case 1:
        out << "ellipse " << l << ' ' << t << ' ' << r << ' ' << b << "\n";
        break;
    case 2:
        out << "roundrect " << l << ' ' << t << ' ' << r << ' ' << b << ' ' << ew << ' ' << eh << "\n";
        break;
    case 3: {
        const int shape = random.in(0, 2);
        const double cx = (l + r) / 2.0, cy = (t + b) / 2.0, rx = std::abs(r - l) / 2.0,
                     ry = std::abs(b - t) / 2.0;
        if (shape == 0) { // a triangle, tip on one side's middle
            out << "polygon 3 " << std::lround(cx) << ' ' << t << ' ' << l << ' ' << b << ' ' << r << ' ' << b
                << "\n";
        } else if (shape == 1) { // a ten-spike star
            out << "polygon 20";
            for (int k = 0; k < 20; ++k) {
                const double a = k * 6.283185307179586 / 20, f = k % 2 ? 1.0 : 0.5;
                out << ' ' << std::lround(cx + f * rx * std::cos(a)) << ' '
                    << std::lround(cy + f * ry * std::sin(a));
            }
            out << "\n";
        } else { // any points, crossing edges included
            const int n = random.in(3, 8);
            out << "polygon " << n;
            for (int k = 0; k < n; ++k)
                out << ' ' << coordinate(w) << ' ' << coordinate(h);
            out << "\n";
        }
        break;
    }
    default: {
        const int x0 = coordinate(w), y0 = coordinate(h);
        for (int k = random.in(1, 8); k > 0; --k)
            out << "line " << x0 << ' ' << y0 << ' ' << coordinate(w) << ' ' << coordinate(h) << "\n";
    }
    }
    return true;
}

std::vector<std::string> names_of(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return gdi_test::case_names(in);
}

int usage()
{
    std::cerr << "usage: gdi-sweep figures SEED COUNT | store DIR SCRIPT | compare SCRIPT\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "figures" && argc == 4) {
            Random random(std::strtoull(argv[2], nullptr, 10));
            for (int k = 0, n = std::atoi(argv[3]); k < n;) {
                std::ostringstream picture;
                if (write_case(picture, random, k)) {
                    std::cout << picture.str();
                    ++k;
                }
            }
        } else if (command == "store" && argc == 4) {
            const auto names = names_of(argv[3]);
            const auto pictures = gdi_test::read_ppms(std::cin);
            if (pictures.size() != names.size())
                throw std::runtime_error("as many pictures as cases expected");
            for (std::size_t k = 0; k < names.size(); ++k)
                gdi_test::write_png(*pictures[k], std::string(argv[2]) + "/" + names[k] + ".png");
        } else if (command == "compare" && argc == 3) {
            const auto names = names_of(argv[2]);
            std::ifstream script(argv[2]);
            const auto ours = gdi_test::render_scripts(script);
            const auto gdi = gdi_test::read_ppms(std::cin);
            if (gdi.size() != names.size() || ours.size() != names.size())
                throw std::runtime_error("as many pictures as cases expected");
            int differing = 0;
            for (std::size_t k = 0; k < names.size(); ++k) {
                std::string first;
                if (const long n = gdi_test::count_differences(*ours[k], *gdi[k], &first)) {
                    std::cout << names[k] << ": " << n << " pixels differ, the first at " << first << "\n";
                    ++differing;
                }
            }
            std::cout << differing << " of " << names.size() << " pictures differ\n";
            return differing ? 1 : 0;
        } else {
            return usage();
        }
    } catch (const std::exception& e) {
        std::cerr << "gdi-sweep: " << e.what() << "\n";
        return 1;
    }
}
