/*
 * Ticks the model from a QTimer. sync stops it at intervals of zero or less and restarts it when
 * it is stopped or its interval changed.
 */
#include "forms/qt/timer.h"

namespace view {

TimerView::TimerView(forms::Timer& timer, QObject* parent) : QTimer(parent), timer_(timer)
{
    connect(this, &QTimer::timeout, this, [this] { timer_.tick(); });
}

void TimerView::sync()
{
    if (timer_.Interval <= 0)
        stop();
    else if (!isActive() || interval() != timer_.Interval)
        start(timer_.Interval);
}

} // namespace view
