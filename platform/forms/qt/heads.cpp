#include "forms/qt/heads.h"

#include "forms/qt/formview.h"
#include "forms/qt/frame.h"
#include "forms/qt/values.h"

#include <QFontMetrics>

#include <algorithm>
#include <map>
#include <utility>

namespace view {

QString parenthesis_on_second_line(const QString& text)
{
    const qsizetype open = text.lastIndexOf('(');
    if (open <= 0)
        return text;
    return text.left(open).trimmed() + '\n' + text.mid(open);
}

namespace {

// Room between the frame's top and the heads, and between the heads and the boxes.
constexpr int kHeadTop = 6;
constexpr int kHeadGap = 3;
// The smallest size the heads are drawn at: the form's ordinary text size.
const double kReadableHeadSize = forms::Font{}.size;

// What a frame growing may take of a gap under it: all but the last 6 pixels.
int slack(int gap)
{
    return std::max(0, gap - 6);
}

} // namespace

ColumnHeads lay_out_heads(const QStringList& runs, std::vector<QRect> boxes, const QFont& frame_font, int width,
                          int free_below)
{
    ColumnHeads out;
    if (runs.isEmpty() || boxes.empty())
        return out;
    const int top = std::min_element(boxes.begin(), boxes.end(), [](const QRect& a, const QRect& b) {
                        return a.top() < b.top();
                    })->top();
    std::erase_if(boxes, [top](const QRect& box) { return box.top() != top; });
    if (boxes.size() != static_cast<std::size_t>(runs.size()))
        return out;
    std::sort(boxes.begin(), boxes.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    out.font = frame_font;
    if (out.font.pointSizeF() < kReadableHeadSize)
        out.font.setPointSizeF(kReadableHeadSize);
    const QFontMetrics metrics(out.font);
    // Each column reaches halfway to its neighbours' boxes, and as far beyond
    // its box at either end of the row (within the frame's border).
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QRect& box = boxes[i];
        int reach = i + 1 < boxes.size() ? (boxes[i + 1].left() - box.right()) / 2
                    : i > 0              ? (box.left() - boxes[i - 1].right()) / 2
                                         : 0;
        int left = i > 0 ? (boxes[i - 1].right() + box.left() + 1) / 2 : std::max(3, box.left() - reach);
        int right = i + 1 < boxes.size() ? (box.right() + boxes[i + 1].left()) / 2
                                         : std::min(width - 4, box.right() + reach);
        out.columns.emplace_back(left, kHeadTop, right - left + 1, 0);
    }
    // Heads that do not all fit their columns on one line put their units on
    // a second line, all alike, so that they line up; any still too wide wrap.
    bool one_line = true;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        one_line = one_line && metrics.horizontalAdvance(runs[qsizetype(i)]) <= out.columns[i].width();
    int height = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        out.heads << (one_line ? runs[qsizetype(i)] : parenthesis_on_second_line(runs[qsizetype(i)]));
        height = std::max(height, metrics
                                      .boundingRect(QRect(0, 0, out.columns[i].width(), 1 << 16),
                                                    Qt::AlignHCenter | Qt::TextWordWrap, out.heads.back())
                                      .height());
    }
    out.room = std::clamp(kHeadTop + height + kHeadGap - top, 0, std::max(0, free_below));
    for (QRect& column : out.columns)
        column.setBottom(top + out.room - kHeadGap);
    return out;
}

// ---- The window's heads ----

std::vector<FormView::Head> FormView::column_heads(const forms::Control& frame) const
{
    std::vector<Head> out;
    auto* view = frame.kind() == forms::Kind::Frame ? static_cast<FrameView*>(widget(frame)) : nullptr;
    if (!view)
        return out;
    const ColumnHeads& heads = view->heads();
    const QFontMetrics metrics(heads.font);
    for (qsizetype i = 0; i < heads.heads.size(); ++i) {
        const QRect& column = heads.columns[size_t(i)];
        out.push_back(
            {heads.heads[i], heads.font,
             metrics.boundingRect(column, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, heads.heads[i])});
    }
    return out;
}

int FormView::gap_under(const forms::Control& c) const
{
    const forms::Control* container = c.container();
    return std::max(0,
                    pixels(container ? container->Height.get() : form_.ClientHeight) - pixels(c.Top + c.Height));
}

int FormView::free_below(const forms::Control& c) const
{
    const int bottom = pixels(c.Top + c.Height);
    int free = slack(gap_under(c));
    if (c.container() && c.container()->kind() == forms::Kind::Frame)
        free += free_below(*c.container());
    for (const forms::Control* s : form_.controls())
        if (s != &c && s->container() == c.container() && s->tab() == c.tab() && s->kind() != forms::Kind::Timer &&
            s->kind() != forms::Kind::Line && s->Top >= c.Top + c.Height && s->Left < c.Left + c.Width &&
            c.Left < s->Left + s->Width)
            free = std::min(free, slack(pixels(s->Top) - bottom));
    return free;
}

namespace {

QStringList declared_heads(const forms::Control& frame)
{
    QStringList heads;
    for (const std::string& head : static_cast<const forms::Frame&>(frame).Heads.get())
        heads << qt(head);
    return heads;
}

} // namespace

void FormView::follow_heads(const forms::Control& frame)
{
    auto followed = std::find(heading_frames_.begin(), heading_frames_.end(), &frame);
    const bool declares = !static_cast<const forms::Frame&>(frame).Heads.get().empty();
    auto* view = static_cast<FrameView*>(widget(frame));
    if (declares && followed == heading_frames_.end())
        heading_frames_.push_back(&frame);
    else if (!declares && followed != heading_frames_.end())
        heading_frames_.erase(followed);
    else if (!declares && (!view || (view->heads().heads.isEmpty() && view->growth() == 0)))
        return; // a plain caption, as it was
    arrange_heads();
}

bool FormView::moves_heads(const forms::Control& c)
{
    if (c.kind() == forms::Kind::Timer)
        return false;
    if (std::none_of(heading_frames_.begin(), heading_frames_.end(), [&c](const forms::Control* frame) {
            return frame == c.container() || frame->container() == c.container();
        }))
        return false;
    const QRect box(c.Left, c.Top, c.Width, c.Height);
    auto [seen, first] = boxes_.try_emplace(&c, box);
    if (!first && seen->second == box)
        return false;
    seen->second = box;
    return true;
}

void FormView::arrange_heads()
{
    // What every frame has now: its heads' room and its growth.
    std::map<const forms::Control*, std::pair<int, int>> before;
    for (forms::Control* c : form_.controls())
        if (c->kind() == forms::Kind::Frame)
            if (auto* view = static_cast<FrameView*>(widget(*c)))
                before[c] = {view->heads().room, view->growth()};
    // The heads of each frame that declares some, as much room as there is
    // under it; the frames holding it grow by what goes beyond their bottoms.
    // A frame repaints only when its heads change.
    std::map<const forms::Control*, int> growth;
    for (auto& [frame, was] : before)
        if (std::find(heading_frames_.begin(), heading_frames_.end(), frame) == heading_frames_.end())
            static_cast<FrameView*>(widget(*frame))->set_heads({});
    for (const forms::Control* frame : heading_frames_) {
        auto* view = static_cast<FrameView*>(widget(*frame));
        if (!view)
            continue;
        std::vector<QRect> boxes;
        for (const forms::Control* c : form_.controls())
            if (c->container() == frame && c->kind() != forms::Kind::Timer && c->kind() != forms::Kind::Line)
                boxes.emplace_back(pixels(c->Left), pixels(c->Top), pixels(c->Width), pixels(c->Height));
        view->set_heads(lay_out_heads(declared_heads(*frame), std::move(boxes), view->font(), pixels(frame->Width),
                                      free_below(*frame)));
        int need = view->heads().room - slack(gap_under(*frame));
        for (const forms::Control* c = frame->container(); need > 0 && c && c->kind() == forms::Kind::Frame;
             c = c->container()) {
            growth[c] = std::max(growth[c], need);
            need -= slack(gap_under(*c));
        }
    }
    // Frames whose room or growth changed are placed anew, with their controls.
    for (auto& [frame, was] : before) {
        auto* view = static_cast<FrameView*>(widget(*frame));
        view->set_growth(growth.count(frame) ? growth[frame] : 0);
        if (std::pair(view->heads().room, view->growth()) == was)
            continue;
        place(const_cast<forms::Control&>(*frame));
        for (forms::Control* c : form_.controls())
            if (c->container() == frame)
                place(*c);
    }
}

} // namespace view
