#include "forms/qt/frame.h"

#include "forms/qt/values.h"

#include <QPainter>

#include <utility>

namespace view {

namespace {

// A caption stands over the top border this far from the frame's left side,
// with this room on either side of its text, and leaves at least as much of
// the border before the frame's right side: the top-right corner and a piece
// of border always show.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;

} // namespace

FrameView::FrameView(forms::Frame& frame, QWidget* parent) : QGroupBox(parent), frame_(frame)
{
    setAutoFillBackground(true);
}

void FrameView::sync()
{
    set_colours(this, QPalette::Window, QPalette::WindowText, frame_);
    setTitle(qt(frame_.Caption));
}

QRect FrameView::shown_box(const QRect& box) const
{
    return box.adjusted(0, 0, 0, heads_.room + growth_);
}

void FrameView::set_heads(ColumnHeads heads)
{
    if (heads == heads_)
        return;
    heads_ = std::move(heads);
    update();
}

void FrameView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFontMetrics metrics(font());
    const bool heads = !heads_.heads.isEmpty();
    QRect border = rect().adjusted(0, heads ? 0 : metrics.height() / 2, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(border.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(border.adjusted(1, 1, 0, 0));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    if (heads) {
        p.setFont(heads_.font);
        for (qsizetype i = 0; i < heads_.heads.size(); ++i)
            p.drawText(heads_.columns[size_t(i)], Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                       heads_.heads[i]);
        return;
    }
    if (title().isEmpty())
        return;
    // The first line stands over the top border; the others under it, inside the frame.
    const QStringList lines = caption_lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QRect caption(kCaptionIndent, int(i) * metrics.height(),
                      metrics.horizontalAdvance(lines[i]) + 2 * kCaptionPadding, metrics.height());
        p.fillRect(caption, palette().color(QPalette::Window));
        p.drawText(caption, Qt::AlignCenter, lines[i]);
    }
}

QStringList FrameView::caption_lines() const
{
    // The caption's room: between its indent and as much kept before the right side.
    const QFontMetrics metrics(font());
    const int room = width() - 2 * (kCaptionIndent + kCaptionPadding);
    if (metrics.horizontalAdvance(title()) <= room)
        return {title()};
    QStringList lines;
    for (QString rest : parenthesis_on_second_line(title().trimmed()).split('\n')) {
        // Greedy: the most words that fit; a word longer than the room stands alone.
        while (metrics.horizontalAdvance(rest) > room) {
            qsizetype cut = rest.lastIndexOf(' ');
            while (cut > 0 && metrics.horizontalAdvance(rest.left(cut).trimmed()) > room)
                cut = rest.lastIndexOf(' ', cut - 1);
            if (cut <= 0)
                cut = rest.indexOf(' ');
            if (cut <= 0)
                break;
            lines << rest.left(cut).trimmed();
            rest = rest.mid(cut).trimmed();
        }
        lines << rest;
    }
    return lines;
}

} // namespace view
