// A timer of the form: a QTimer running at the timer's interval, ticking the
// model, which skips ticks while the timer is disabled.
#pragma once

#include "forms/forms.h"
#include "forms/qt/control.h"

#include <QTimer>

namespace view {

class TimerView : public QTimer, public ControlView {
public:
    TimerView(forms::Timer& timer, QObject* parent);

    void sync() override;

private:
    forms::Timer& timer_;
};

} // namespace view
