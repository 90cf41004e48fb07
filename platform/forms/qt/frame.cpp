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
    QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // A caption that leaves less of the top border after it than before it
    // takes the rest of it too, up to the frame's right side: no stub.
    QRect cover = caption;
    if (border.right() - 1 - caption.right() < caption.left())
        cover.setRight(border.right() - 2);
    p.fillRect(cover, palette().color(QPalette::Window));
    p.drawText(caption, Qt::AlignCenter, title());
}

} // namespace view
