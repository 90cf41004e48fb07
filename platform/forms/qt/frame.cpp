#include "forms/qt/frame.h"

#include <QPainter>

#include <utility>

namespace view {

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
        QRect caption(6, int(i) * metrics.height(), metrics.horizontalAdvance(lines[i]) + 4, metrics.height());
        // A caption that leaves less of the top border after it than before it
        // takes the rest of it too, up to the frame's right side: no stub.
        QRect cover = caption;
        if (i == 0 && border.right() - 1 - caption.right() < caption.left())
            cover.setRight(border.right() - 2);
        p.fillRect(cover, palette().color(QPalette::Window));
        p.drawText(caption, Qt::AlignCenter, lines[i]);
    }
}

QStringList FrameView::caption_lines() const
{
    // The caption's room: from its indent to the right border.
    const QFontMetrics metrics(font());
    const int room = width() - 11;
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
