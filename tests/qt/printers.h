// How a failing check prints Qt's sizes, points and boxes: as their numbers
// ("706 x 621"), not as the bytes of the object.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <ostream>

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QRect& box, std::ostream* out)
{
    PrintTo(box.size(), out);
    *out << " at ";
    PrintTo(box.topLeft(), out);
}
