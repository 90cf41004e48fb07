// The status bar: its panels side by side, the date and time ones kept current.
#pragma once

#include "forms/forms.h"

#include <QTimer>
#include <QWidget>

namespace view {

class StatusBarView : public QWidget {
public:
    StatusBarView(forms::StatusBar& bar, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    forms::StatusBar& bar_;
    QTimer clock_;
};

} // namespace view
