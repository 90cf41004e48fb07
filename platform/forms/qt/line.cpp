/*
 * Draws a line between the model's endpoints in pixels. bounds is the normalized box around both
 * points, padded by the border width (at least 1). paintEvent shifts the points into widget
 * coordinates.
 */
#include "forms/qt/line.h"

#include "forms/qt/values.h"

#include <QPainter>

#include <algorithm>

namespace view {

LineView::LineView(forms::Line& line, QWidget* parent) : QWidget(parent), line_(line)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

QRect LineView::shown_box(const QRect& box) const
{
    // The offset is how far the form moved the box from the model's Top; y_offset recovers the
    // same shift later from the geometry.
    return bounds(box.top() - pixels(line_.Top));
}

QRect LineView::bounds(int y_offset) const
{
    int pad = std::max(1, line_.BorderWidth);
    QRect r = QRect(QPoint(pixels(line_.X1), pixels(line_.Y1) + y_offset),
                    QPoint(pixels(line_.X2), pixels(line_.Y2) + y_offset))
                  .normalized();
    return r.adjusted(-pad, -pad, pad, pad);
}

void LineView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour(line_.BorderColor), std::max(1, line_.BorderWidth)));
    QPoint origin = geometry().topLeft();
    int dy = y_offset();
    p.drawLine(QPoint(pixels(line_.X1), pixels(line_.Y1) + dy) - origin,
               QPoint(pixels(line_.X2), pixels(line_.Y2) + dy) - origin);
}

} // namespace view
