#pragma once
// What the figures read from the handle table, and the trace's recording.
#include <initializer_list>
#include <optional>

#include "gdi/gdi.h"

namespace gdi {

struct PenData {
    int style = PS_SOLID;
    std::int64_t width = 1; // 1 or more
    COLORREF colour = 0;
};

struct BrushData {
    std::uint32_t style = BS_SOLID;
    COLORREF colour = 0;
    std::uint32_t hatch = 0;
};

// A device context's surface, selected pen and brush and current position.
struct DrawState {
    Surface* surface = nullptr;
    PenData pen;
    BrushData brush;
    POINT position;
};

std::optional<DrawState> lookup_dc(HDC dc);
bool move_to(HDC dc, POINT to); // untraced: LineTo's move

bool tracing();
void record(TraceCall call);
// Records the call when a recorder listens and returns its result (the arguments are copied
// only then).
std::int64_t traced(const char* function, std::initializer_list<std::int64_t> args, std::int64_t result);

} // namespace gdi
