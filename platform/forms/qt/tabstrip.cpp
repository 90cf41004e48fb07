#include "forms/qt/tabstrip.h"

#include "forms/qt/values.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace view {

TabStrip::TabStrip(forms::TabControl& tabs, QWidget* parent) : QWidget(parent), tabs_(tabs)
{
    // Like the tab control it draws, the strip takes the focus when clicked.
    setFocusPolicy(Qt::ClickFocus);
}

int TabStrip::rows() const
{
    return tabs_.rows(); // the rule the form places its pages by
}

int TabStrip::row_height() const
{
    return tabs_.TabHeight > 0 ? pixels(tabs_.TabHeight) : 2 * fontMetrics().height();
}

int TabStrip::shown_row(int row) const
{
    int per_row = std::max(1, tabs_.TabsPerRow);
    int count = static_cast<int>(tabs_.TabCaption.size());
    int selected = tabs_.Tab.get();
    if (selected < 0 || selected >= count)
        return row;
    int n = rows();
    return (row - selected / per_row - 1 + 2 * n) % n;
}

namespace {

// The width a caption needs on at most two lines, broken at a blank.
int two_line_width(const QFontMetrics& metrics, const QString& caption)
{
    const QStringList words = caption.split(' ', Qt::SkipEmptyParts);
    int best = metrics.horizontalAdvance(caption);
    for (qsizetype k = 1; k < words.size(); ++k)
        best = std::min(best, std::max(metrics.horizontalAdvance(words.mid(0, k).join(' ')),
                                       metrics.horizontalAdvance(words.mid(k).join(' '))));
    return best;
}

// Room between a tab's edge and its caption.
constexpr int kTabPadding = 6;

} // namespace

std::vector<int> TabStrip::edges(int row) const
{
    int per_row = std::max(1, tabs_.TabsPerRow);
    int count = static_cast<int>(tabs_.TabCaption.size());
    int first = row * per_row, last = std::min(count, first + per_row);
    // A part-filled row takes the part of the strip its tabs would take in a
    // row of equal places. Each tab's need, then the rest of the row's width
    // shared equally; a row too narrow for its needs shares its width in
    // their proportion.
    std::vector<int> need;
    long long total = 0;
    for (int i = first; i < last; ++i) {
        need.push_back(this->need(i));
        total += need.back();
    }
    const int n = static_cast<int>(need.size());
    const long long span = static_cast<long long>(width()) * n / per_row;
    std::vector<int> out{0};
    long long before = 0;
    for (int k = 0; k < n; ++k) {
        before += need[size_t(k)];
        out.push_back(total <= span ? static_cast<int>(before + (span - total) * (k + 1) / n)
                                    : static_cast<int>(span * before / std::max(1LL, total)));
    }
    return out;
}

int TabStrip::need(int tab) const
{
    if (needs_.size() != tabs_.TabCaption.size()) {
        needs_.clear();
        for (const std::string& caption : tabs_.TabCaption)
            needs_.push_back(two_line_width(fontMetrics(), qt(caption)) + 2 * kTabPadding);
    }
    return needs_[size_t(tab)];
}

void TabStrip::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange)
        needs_.clear();
    QWidget::changeEvent(e);
}

QRect TabStrip::tab_rect(int tab) const
{
    int per_row = std::max(1, tabs_.TabsPerRow);
    int row = tab / per_row, column = tab % per_row;
    std::vector<int> x = edges(row);
    if (column + 1 >= static_cast<int>(x.size()))
        return {};
    return QRect(x[size_t(column)], shown_row(row) * row_height(), x[size_t(column) + 1] - x[size_t(column)],
                 row_height());
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor face = palette().color(QPalette::Window);
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark),
                 shadow = palette().color(QPalette::Shadow);
    const int count = static_cast<int>(tabs_.TabCaption.size());
    const int selected = tabs_.Tab.get();
    // The page's top edge runs along the strip's foot, closing the other tabs
    // off from the page; the selected tab opens it.
    p.setPen(dark);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);

    auto draw_tab = [&](int i) {
        const bool current = i == selected;
        // A tab: its face, light left and top edges with rounded corners, dark
        // right edge. The selected one stands 2 pixels wider on each side and
        // taller, reaching into its page.
        QRect r = tab_rect(i).adjusted(0, 2, -1, -1);
        if (current)
            r.adjust(-2, -2, 2, 1);
        r &= rect();
        p.fillRect(r.adjusted(1, 1, -1, 0), current ? face : face.darker(112));
        p.setPen(light);
        p.drawLine(r.left(), r.top() + 2, r.left(), r.bottom());
        p.drawPoint(r.left() + 1, r.top() + 1);
        p.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
        p.setPen(shadow);
        p.drawPoint(r.right() - 1, r.top() + 1);
        p.drawLine(r.right(), r.top() + 2, r.right(), r.bottom());
        p.setPen(dark);
        p.drawLine(r.right() - 1, r.top() + 2, r.right() - 1, r.bottom());
        if (current) {
            // Joined to its page: the page's colour runs on under the tab.
            p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 3, height() - r.bottom()), face);
            p.setPen(light);
            p.drawLine(r.left(), r.bottom(), r.left(), height() - 1);
        }
        p.setPen(palette().color(QPalette::WindowText));
        QRect text = r.adjusted(kTabPadding - 2, 2, -(kTabPadding - 2), 0);
        p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, qt(tabs_.TabCaption[size_t(i)]));
        if (current && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = r.adjusted(3, 3, -3, -2);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    };
    for (int i = 0; i < count; ++i)
        if (i != selected)
            draw_tab(i);
    if (selected >= 0 && selected < count)
        draw_tab(selected); // last: it overlaps its neighbours
}

void TabStrip::mousePressEvent(QMouseEvent* e)
{
    for (int i = 0; i < static_cast<int>(tabs_.TabCaption.size()); ++i) {
        if (tab_rect(i).contains(e->position().toPoint())) {
            tabs_.Tab = i;
            return;
        }
    }
}

void TabStrip::keyPressEvent(QKeyEvent* e)
{
    int count = static_cast<int>(tabs_.TabCaption.size());
    int step = e->key() == Qt::Key_Right ? 1 : e->key() == Qt::Key_Left ? -1 : 0;
    if (step == 0 || e->modifiers() != Qt::NoModifier)
        return QWidget::keyPressEvent(e);
    int next = tabs_.Tab.get() + step;
    if (next >= 0 && next < count)
        tabs_.Tab = next;
}

} // namespace view
