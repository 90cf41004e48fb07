/*
 * Lays out and paints a label's caption itself. lines breaks each paragraph at blanks, and
 * paintEvent draws those lines one font height apart under the label's alignment. shown_box widens
 * the box when a line, such as a single long word, is wider than it.
 */
#include "forms/qt/label.h"

#include "forms/qt/values.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace view {

namespace {

// The pixels of a frame's border a label widened for its text leaves clear.
constexpr int kBorder = 3;

} // namespace

LabelView::LabelView(forms::Label& label, QWidget* parent) : QLabel(parent), label_(label)
{
    setTextFormat(Qt::PlainText);
}

void LabelView::sync()
{
    setAutoFillBackground(!label_.Transparent);
    set_colours(this, QPalette::Window, QPalette::WindowText, label_);
    setWordWrap(label_.WordWrap);
    // The model chooses only between centre and top vertically; paintEvent reads these same
    // alignment flags.
    setAlignment(view::alignment(label_.Alignment) | (label_.VerticalCentre ? Qt::AlignVCenter : Qt::AlignTop));
    setText(qt(label_.Caption));
}

QStringList LabelView::lines(int width) const
{
    const QFontMetrics metrics(font());
    QStringList out;
    for (const QString& paragraph : text().split('\n')) {
        // Without word wrap each paragraph is one line, however wide.
        if (!wordWrap()) {
            out << paragraph;
            continue;
        }
        // Greedy: the longest run of words that fits, else the first word alone.
        const qsizetype n = paragraph.size();
        qsizetype start = 0;
        do {
            qsizetype end = -1;
            // Each word end that still fits moves end; the first one counts even when too wide, so
            // a line always holds a word. For "ab cd ef" with room for "ab cd", end reaches 5 and
            // stops at 8. An empty paragraph gives one empty line.
            for (qsizetype i = start; i <= n; ++i) {
                const bool word_end = i == n || (paragraph[i] == ' ' && i > start && paragraph[i - 1] != ' ');
                if (!word_end)
                    continue;
                if (end >= 0 && metrics.horizontalAdvance(paragraph.mid(start, i - start)) > width)
                    break;
                end = i;
            }
            out << paragraph.mid(start, end - start);
            start = end;
            // The blanks between two lines are dropped, so the next line starts at a word; leading
            // blanks of a paragraph stay on its first line.
            while (start < n && paragraph[start] == ' ')
                ++start;
        } while (start < n);
    }
    return out;
}

QRect LabelView::shown_box(const QRect& box) const
{
    const QFontMetrics metrics(font());
    int need = 0;
    for (const QString& line : lines(box.width()))
        need = std::max(need, metrics.horizontalAdvance(line));
    // The pixels the widest line overruns the box: a 100-pixel box with a 130-pixel word gives 30.
    const int extra = need - box.width();
    if (extra <= 0 || !parentWidget())
        return box;
    // Widened on the side its text runs to.
    QRect wide = box;
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    if (across & Qt::AlignRight)
        wide.setLeft(box.left() - extra);
    else if (across & Qt::AlignHCenter)
        wide.adjust(-extra / 2, 0, extra - extra / 2, 0);
    else
        wide.setRight(box.right() + extra);
    // The widened box must stay kBorder pixels clear of both container edges, or the label keeps
    // its box and the line is clipped.
    const bool room = wide.left() >= kBorder && wide.right() < parentWidget()->width() - kBorder;
    return room ? wide : box;
}

void LabelView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QStringList shown = lines(width());
    const int line_height = fontMetrics().height();
    const int total = static_cast<int>(shown.size()) * line_height;
    int top = 0;
    // Placement uses the height of all lines, so overflowing centred text gets a negative top and
    // is clipped at both ends.
    if (alignment() & Qt::AlignVCenter)
        top = (height() - total) / 2;
    else if (alignment() & Qt::AlignBottom)
        top = height() - total;
    // Each line gets its own one-line rectangle, so only the horizontal alignment is passed on;
    // top carries the vertical placement.
    const Qt::Alignment across = (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    for (const QString& line : shown) {
        style()->drawItemText(&p, QRect(0, top, width(), line_height), static_cast<int>(across), palette(),
                              isEnabled(), line, foregroundRole());
        top += line_height;
    }
}

} // namespace view
