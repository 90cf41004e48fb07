// The status bar: its panels side by side, the date and time ones kept current.
#pragma once

#include "forms/forms.h"
#include "forms/qt/control.h"

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace view {

class StatusBarView : public QWidget, public ControlView {
public:
    // What the date and time panels read: the system's clock, unless a test gives its own.
    using Clock = std::function<QDateTime()>;

    StatusBarView(forms::StatusBar& bar, QWidget* parent);

    void sync() override;
    // It lies along the bottom of the window, as high as the model says, else its font needs.
    QRect shown_box(const QRect& box) const override;

    void set_clock(Clock clock);
    // Repaints the bar when what its date or time panels show has changed
    // since it was painted: the bar's own timer runs this every second.
    void follow_clock();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The texts of the date and time panels at the moment `now`.
    QStringList clock_texts(const QDateTime& now) const;

    forms::StatusBar& bar_;
    Clock clock_ = &QDateTime::currentDateTime;
    QStringList shown_; // the clock texts last painted
    QTimer ticks_;
};

} // namespace view
