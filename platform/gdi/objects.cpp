// The handle table (pens, brushes and device contexts), the surface and the call trace.
#include "gdi/objects.h"

#include <mutex>
#include <stdexcept>

#include "gdi/raster.h"

namespace gdi {
namespace {

// A process-wide handle table, guarded by one mutex, keeps pens, brushes and device contexts in
// generation-tagged slots. The GDI-style calls (CreatePen, SelectObject, DeleteObject, MoveToEx)
// go through it and report their arguments and result to the calling thread's current
// TraceRecorder. Each Surface owns its pixels and one DC: the constructor creates the DC and the
// destructor deletes it. A new DC starts with the stock pen and brush selected. Selection counts
// stop DeleteObject from freeing any object a DC still holds. lookup_dc hands the figures a copy
// of a DC's drawing state.
enum class Kind : std::uint8_t { Free, Pen, Brush, Dc };

// Every kind shares one slot layout, and only the fields of the slot's kind are read; `selections`
// counts the DCs holding this pen or brush.
struct Slot {
    Kind kind = Kind::Free;
    std::uint16_t generation = 1;
    bool stock = false;
    int selections = 0;
    PenData pen{};
    BrushData brush{};
    Surface* surface = nullptr;
    HPEN selected_pen = 0;
    HBRUSH selected_brush = 0;
    POINT position{};
};

// At most 65535 handles: the low 16 bits of a handle are its slot, the high 16 bits the
// slot's generation, so that a stale handle is refused. A slot serves 65535 generations.
constexpr std::size_t kMaxSlots = 0x10000;

class Table {
public:
    // Slot 0 is reserved, so no handle has index 0 and a handle of 0 always means failure. The
    // stock objects are made without the lock, inside the function-local static's initialisation.
    Table() : slots_(1)
    {
        stock_pen_ = add(Kind::Pen, true);
        slots_[index_of(stock_pen_)].pen = PenData{PS_SOLID, 1, RGB(0, 0, 0)};
        stock_brush_ = add(Kind::Brush, true);
        slots_[index_of(stock_brush_)].brush = BrushData{BS_SOLID, RGB(255, 255, 255), 0};
    }

    HGDIOBJ create_pen(const PenData& pen)
    {
        std::lock_guard lock(mutex_);
        const HGDIOBJ h = add(Kind::Pen, false);
        if (h)
            slots_[index_of(h)].pen = pen;
        return h;
    }

    HGDIOBJ create_brush(const BrushData& brush)
    {
        std::lock_guard lock(mutex_);
        const HGDIOBJ h = add(Kind::Brush, false);
        if (h)
            slots_[index_of(h)].brush = brush;
        return h;
    }

    HDC create_dc(Surface* surface)
    {
        std::lock_guard lock(mutex_);
        // A DC is added as stock, so object_count counts only pens and brushes. Unlike a pen or
        // brush, a full table throws here instead of returning 0.
        const HDC h = add(Kind::Dc, true);
        if (!h)
            throw std::length_error("gdi: handle table full");
        Slot& dc = slots_[index_of(h)];
        dc.surface = surface;
        dc.selected_pen = stock_pen_;
        dc.selected_brush = stock_brush_;
        ++slots_[index_of(stock_pen_)].selections;
        ++slots_[index_of(stock_brush_)].selections;
        return h;
    }

    void delete_dc(HDC h)
    {
        std::lock_guard lock(mutex_);
        Slot* dc = find(h, Kind::Dc);
        // Giving up the DC's hold on its pen and brush lets DeleteObject free them afterwards.
        --find(dc->selected_pen, Kind::Pen)->selections;
        --find(dc->selected_brush, Kind::Brush)->selections;
        release(h);
    }

    HGDIOBJ select(HDC h, HGDIOBJ object)
    {
        std::lock_guard lock(mutex_);
        Slot* dc = find(h, Kind::Dc);
        // The handle is tried as a pen, then as a brush, and `selected` follows it to the matching
        // field of the DC.
        Slot* slot = find(object, Kind::Pen);
        HGDIOBJ* selected = dc ? &dc->selected_pen : nullptr;
        if (!slot) {
            slot = find(object, Kind::Brush);
            selected = dc ? &dc->selected_brush : nullptr;
        }
        if (!dc || !slot)
            return 0;
        const HGDIOBJ previous = *selected;
        // The previous object is still a live slot, because its selection count kept DeleteObject
        // from releasing it.
        --slots_[index_of(previous)].selections;
        ++slot->selections;
        *selected = object;
        return previous;
    }

    bool delete_object(HGDIOBJ object)
    {
        std::lock_guard lock(mutex_);
        Slot* slot = find(object, Kind::Pen);
        if (!slot)
            slot = find(object, Kind::Brush);
        // A selected or unknown handle returns false, except that a selected stock object returns
        // true.
        if (!slot || slot->selections > 0)
            return slot && slot->stock;
        // A stock object reports success but is never released.
        if (slot->stock)
            return true;
        release(object);
        return true;
    }

    std::optional<DrawState> state(HDC h)
    {
        std::lock_guard lock(mutex_);
        const Slot* dc = find(h, Kind::Dc);
        if (!dc)
            return std::nullopt;
        // The pen and brush are copied out, so the figures draw from them without holding the
        // lock.
        return DrawState{dc->surface, slots_[index_of(dc->selected_pen)].pen,
                         slots_[index_of(dc->selected_brush)].brush, dc->position};
    }

    bool move(HDC h, POINT to, POINT* old)
    {
        std::lock_guard lock(mutex_);
        Slot* dc = find(h, Kind::Dc);
        if (!dc)
            return false;
        if (old)
            *old = dc->position;
        dc->position = to;
        return true;
    }

    std::size_t live()
    {
        std::lock_guard lock(mutex_);
        return live_;
    }

private:
    static std::size_t index_of(HGDIOBJ h) { return h & 0xFFFF; }

    HGDIOBJ add(Kind kind, bool stock)
    {
        std::size_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else if (slots_.size() < kMaxSlots) {
            index = slots_.size();
            slots_.emplace_back();
        } else {
            return 0;
        }
        Slot& slot = slots_[index];
        // The slot keeps its generation when reused, and release has already advanced it. For
        // example, slot 5 at generation 1 gives handle 0x10005; after release, the next object
        // there gets 0x20005, and find refuses 0x10005.
        slot = Slot{kind, slot.generation, stock};
        if (!stock)
            ++live_;
        return static_cast<HGDIOBJ>(index | std::size_t{slot.generation} << 16);
    }

    void release(HGDIOBJ h)
    {
        Slot& slot = slots_[index_of(h)];
        if (!slot.stock)
            --live_;
        slot.kind = Kind::Free;
        // A slot whose generations are used up is retired: its handles never come back.
        if (slot.generation == 0xFFFF)
            return;
        ++slot.generation;
        free_.push_back(index_of(h));
    }

    Slot* find(HGDIOBJ h, Kind kind)
    {
        const std::size_t index = index_of(h);
        if (index == 0 || index >= slots_.size())
            return nullptr;
        Slot& slot = slots_[index];
        // The high 16 bits must match the slot's current generation; a mismatch means the handle
        // is stale.
        if (slot.kind != kind || slot.generation != h >> 16)
            return nullptr;
        return &slot;
    }

    std::mutex mutex_;
    std::vector<Slot> slots_;
    std::vector<std::size_t> free_;
    std::size_t live_ = 0;
    HGDIOBJ stock_pen_ = 0;
    HGDIOBJ stock_brush_ = 0;
};

Table& the_table()
{
    static Table table;
    return table;
}

// Each thread sees only its own recorder; nested recorders form a stack through previous_.
thread_local TraceRecorder* recorder = nullptr;

} // namespace

std::optional<DrawState> lookup_dc(HDC dc)
{
    return the_table().state(dc);
}

bool tracing()
{
    return recorder != nullptr;
}

void record(TraceCall call)
{
    if (recorder)
        recorder->calls_.push_back(std::move(call));
}

// The result passes through unchanged, so the exported calls can wrap their return value in this.
std::int64_t traced(const char* function, std::initializer_list<std::int64_t> args, std::int64_t result)
{
    if (recorder)
        record(TraceCall{function, std::vector<std::int64_t>(args), result});
    return result;
}

Surface::Surface(int width, int height, COLORREF fill) : stroke_memory_(std::make_unique<raster::StrokeMemory>())
{
    resize(width, height, fill);
    // The DC is created after resize, so a bad size throws before any handle is taken.
    dc_ = the_table().create_dc(this);
}

Surface::~Surface()
{
    the_table().delete_dc(dc_);
}

void Surface::resize(int width, int height, COLORREF fill)
{
    // The product is taken in 64 bits, and only after each side has been bounded, so it cannot
    // overflow.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide ||
        std::int64_t{width} * height > kMaxPixels)
        throw std::invalid_argument("gdi::Surface: bad size");
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, pixel_of(fill));
}

void Surface::fill(COLORREF colour)
{
    raster::fill(pixels_.data(), pixels_.size(), pixel_of(colour));
}

COLORREF Surface::colour_at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    // A point off the surface reads as 0 rather than failing.
    return colour_of(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

HPEN CreatePen(int style, int width, COLORREF colour)
{
    const bool known = style >= PS_SOLID && style <= PS_NULL;
    // Width is taken by its magnitude and 0 becomes 1: -3 gives 3, and 0 gives 1. An unknown style
    // makes no pen, and the call is still traced with result 0.
    const std::int64_t w = width < 0 ? -std::int64_t{width} : width;
    const HPEN pen = known ? the_table().create_pen(PenData{style, w == 0 ? 1 : w, colour}) : 0;
    return static_cast<HPEN>(traced("CreatePen", {style, width, colour}, pen));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH& b)
{
    const bool known =
        b.lbStyle == BS_SOLID || b.lbStyle == BS_NULL || (b.lbStyle == BS_HATCHED && b.lbHatch < HS_API_MAX);
    const HBRUSH brush = known ? the_table().create_brush(BrushData{b.lbStyle, b.lbColor, b.lbHatch}) : 0;
    return static_cast<HBRUSH>(traced("CreateBrushIndirect", {b.lbStyle, b.lbColor, b.lbHatch}, brush));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    return static_cast<HGDIOBJ>(traced("SelectObject", {dc, object}, the_table().select(dc, object)));
}

BOOL DeleteObject(HGDIOBJ object)
{
    return static_cast<BOOL>(traced("DeleteObject", {object}, the_table().delete_object(object)));
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* old)
{
    return static_cast<BOOL>(traced("MoveToEx", {dc, x, y}, the_table().move(dc, {x, y}, old)));
}

bool move_to(HDC dc, POINT to)
{
    // This moves the position like MoveToEx but records nothing and does not return the old
    // position.
    return the_table().move(dc, to, nullptr);
}

std::size_t object_count()
{
    return the_table().live();
}

std::string TraceCall::str() const
{
    // For example, function "MoveToEx", args {1, 2, 3} and result 1 give "MoveToEx(1, 2, 3) = 1".
    std::string text = function + "(";
    for (std::size_t k = 0; k < args.size(); ++k)
        text += (k ? ", " : "") + std::to_string(args[k]);
    return text + ") = " + std::to_string(result);
}

// Recorders must be destroyed in reverse order of construction, on the same thread, for the
// restore in the destructor to hold.
TraceRecorder::TraceRecorder() : previous_(recorder)
{
    recorder = this;
}
TraceRecorder::~TraceRecorder()
{
    recorder = previous_;
}

} // namespace gdi
