// Column heads: a frame that declares heads over the columns of its boxes.
//
// The frame's half is here (the heads a caption gives and how they lie over
// the boxes), and so is the window's (FormView's members that follow which
// frames have heads, the room they take and the frames that grow for them),
// so that the whole of it reads in one place.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace view {

// The heads a frame declares (forms::Frame::Heads), as many as the boxes of
// its first row of controls. The frame shows each as the head of a column,
// centred over its box, wrapped within its column, at a readable size, inside
// the frame, in place of its caption; the frame takes the height its heads
// need. The caption itself stays the frame's text.
struct ColumnHeads {
    QStringList heads;
    std::vector<QRect> columns; // in the frame's coordinates, down to the boxes' top
    QFont font;
    int room = 0; // pixels the frame's controls move down (and the frame grows) for the heads
    bool operator==(const ColumnHeads&) const = default;
};

// A text on two lines, its last parenthesis (a head's unit, a caption's
// remark) on the second: "volume (cubic units)" becomes "volume" over
// "(cubic units)". A text without one stays as it is.
QString parenthesis_on_second_line(const QString& text);

// The heads of a frame declaring `declared` whose controls have these boxes
// (before any room is made), the frame being `width` wide and free to grow by
// `free_below`; none when the heads are not as many as the first row's boxes.
ColumnHeads lay_out_heads(const QStringList& declared, std::vector<QRect> boxes, const QFont& frame_font,
                          int width, int free_below);

} // namespace view
