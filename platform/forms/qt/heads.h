// Column heads: a frame whose caption heads the columns of its boxes.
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

// A frame caption that heads columns: two runs of words or more separated by
// long runs of blanks (three or more), as many as the boxes of the frame's
// first row of controls. The frame shows each run as the head of a column,
// centred over its box, wrapped within its column, at a readable size, inside
// the frame; the frame takes the height its heads need. The caption itself
// stays the frame's text.
struct ColumnHeads {
    QStringList heads;
    std::vector<QRect> columns; // in the frame's coordinates, down to the boxes' top
    QFont font;
    int room = 0; // pixels the frame's controls move down (and the frame grows) for the heads
};

// The runs of a caption that heads columns; none for any other caption. A run
// in parentheses remarks on the run before it: "speeds    (a negative value
// ...)" is a caption and its remark, not two heads.
QStringList column_runs(const QString& caption);

// The heads of a frame whose controls have these boxes (before any room is
// made), the frame being `width` wide and free to grow by `free_below`.
ColumnHeads lay_out_heads(const QString& caption, std::vector<QRect> boxes, const QFont& frame_font, int width,
                          int free_below);

} // namespace view
