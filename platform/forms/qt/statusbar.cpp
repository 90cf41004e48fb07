#include "forms/qt/statusbar.h"

#include "forms/qt/values.h"

#include <QDateTime>
#include <QPainter>
#include <qdrawutil.h>

namespace view {

namespace {

QString text(const forms::StatusBar::Panel& panel)
{
    switch (panel.style) {
    case forms::StatusBar::Style::Date:
        return QDate::currentDate().toString("dd.MM.yyyy");
    case forms::StatusBar::Style::Time:
        return QTime::currentTime().toString("hh:mm");
    default:
        return qt(panel.text);
    }
}

} // namespace

StatusBarView::StatusBarView(forms::StatusBar& bar, QWidget* parent) : QWidget(parent), bar_(bar), clock_(this)
{
    setAutoFillBackground(true);
    connect(&clock_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    clock_.start(1000);
}

void StatusBarView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    int x = 0;
    for (const forms::StatusBar::Panel& panel : bar_.Panels) {
        QRect r(x, 2, pixels(panel.width), height() - 2);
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
        p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text(panel));
        p.restore();
    }
}

} // namespace view
