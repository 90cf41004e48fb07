/*
 * Paints the model's panels left to right, each a sunken box of its width holding an optional
 * picture and its text. A one-second timer calls follow_clock, which repaints only when the date
 * and time texts differ from shown_, which each paint records.
 */
#include "forms/qt/statusbar.h"

#include "forms/qt/values.h"

#include <QDateTime>
#include <QPainter>
#include <qdrawutil.h>

#include <utility>

namespace view {

namespace {

QString text(const forms::StatusBar::Panel& panel, const QDateTime& now)
{
    switch (panel.style) {
    case forms::StatusBar::Style::Date:
        return now.date().toString("dd.MM.yyyy");
    case forms::StatusBar::Style::Time:
        return now.time().toString("hh:mm");
    default:
        return qt(panel.text);
    }
}

} // namespace

StatusBarView::StatusBarView(forms::StatusBar& bar, QWidget* parent) : QWidget(parent), bar_(bar), ticks_(this)
{
    setAutoFillBackground(true);
    connect(&ticks_, &QTimer::timeout, this, &StatusBarView::follow_clock);
    ticks_.start(1000);
}

void StatusBarView::sync()
{
    set_colours(this, QPalette::Window, QPalette::WindowText, bar_);
    update();
}

QRect StatusBarView::shown_box(const QRect& box) const
{
    // A model height of zero or less falls back to one font line plus 8 pixels.
    const int h = box.height() > 0 ? box.height() : fontMetrics().height() + 8;
    // The model's position is ignored: the bar spans the container's full width at its bottom.
    return QRect(0, parentWidget()->height() - h, parentWidget()->width(), h);
}

void StatusBarView::set_clock(Clock clock)
{
    clock_ = std::move(clock);
    // Checked at once, so a new clock's time shows without waiting for the next tick.
    follow_clock();
}

QStringList StatusBarView::clock_texts(const QDateTime& now) const
{
    QStringList texts;
    for (const forms::StatusBar::Panel& panel : bar_.Panels)
        if (panel.style != forms::StatusBar::Style::Text)
            texts << text(panel, now);
    return texts;
}

void StatusBarView::follow_clock()
{
    if (clock_texts(clock_()) != shown_)
        update();
}

void StatusBarView::paintEvent(QPaintEvent*)
{
    const QDateTime now = clock_();
    // Taken from the same moment the panels are drawn with, so follow_clock compares against
    // exactly what is shown.
    shown_ = clock_texts(now);
    QPainter p(this);
    int x = 0;
    for (const forms::StatusBar::Panel& panel : bar_.Panels) {
        QRect r(x, 2, pixels(panel.width), height() - 2);
        // x moves on even for a skipped panel, so one of 2 pixels or less still takes its width.
        x = r.right() + 1;
        if (r.width() <= 2)
            continue;
        r.adjust(1, 0, -1, 0);
        qDrawShadePanel(&p, r, palette(), true, 1);
        QRect inner = r.adjusted(3, 1, -3, -1);
        p.save();
        p.setClipRect(inner);
        QPixmap picture(picture_path(panel.picture));
        if (!picture.isNull()) {
            p.drawPixmap(inner.left(), inner.top() + (inner.height() - picture.height()) / 2, picture);
            inner.setLeft(inner.left() + picture.width() + 3);
        }
        p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text(panel, now));
        p.restore();
    }
}

} // namespace view
