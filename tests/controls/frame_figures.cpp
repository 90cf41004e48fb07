// Test instrument: paints a frame and prints the figures of its paint, each
// with its pen and brush, in the figure language of the reference drawing
// tool (tools/gdi-oracle): `frame_figures SHAPE WIDTH HEIGHT BORDERWIDTH`,
// the size in pixels.
#include <cstdio>
#include <cstdlib>

#include "gdi/gdi.h"
#include "orvek3dframe/cOrvek3Dframe.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: frame_figures SHAPE WIDTH HEIGHT BORDERWIDTH\n");
        return 2;
    }
    int shape = std::atoi(argv[1]), width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    orvek::cOrvek3Dframe frame;
    frame.UserControl_Initialize();
    frame.UserControl_InitProperties();
    frame.m_shpShape = shape;
    frame.m_shpBorderWidth = std::atoi(argv[4]);
    gdi::TraceRecorder trace;
    frame.set_extent(width * 15.0f, height * 15.0f, true);

    std::printf("surface %d %d FFFFFF\n", width, height);
    for (const gdi::TraceCall& call : trace.calls()) {
        const auto& a = call.args;
        auto hex = [](std::int64_t colour) { return static_cast<unsigned>(colour); };
        if (call.function == "CreatePen")
            std::printf("pen %lld %lld %X\n", (long long)a[0], (long long)a[1], hex(a[2]));
        else if (call.function == "CreateBrushIndirect")
            std::printf("brush %lld %X %lld\n", (long long)a[0], hex(a[1]), (long long)a[2]);
        else if (call.function == "Rectangle" || call.function == "Ellipse")
            std::printf("%s %lld %lld %lld %lld\n", call.function == "Rectangle" ? "rect" : "ellipse",
                        (long long)a[1], (long long)a[2], (long long)a[3], (long long)a[4]);
        else if (call.function == "RoundRect")
            std::printf("roundrect %lld %lld %lld %lld %lld %lld\n", (long long)a[1], (long long)a[2],
                        (long long)a[3], (long long)a[4], (long long)a[5], (long long)a[6]);
        else if (call.function == "MoveToEx")
            std::printf("line %lld %lld ", (long long)a[1], (long long)a[2]);
        else if (call.function == "LineTo")
            std::printf("%lld %lld\n", (long long)a[1], (long long)a[2]);
        else if (call.function == "Polygon") {
            std::printf("polygon %lld", (long long)a[1]);
            for (std::size_t k = 2; k < a.size(); ++k)
                std::printf(" %lld", (long long)a[k]);
            std::printf("\n");
        }
    }
    return 0;
}
