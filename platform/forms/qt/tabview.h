// The tab control: its strip of tabs over one page per tab.
#pragma once

#include "forms/qt/control.h"
#include "forms/qt/tabstrip.h"

class QStackedWidget;

namespace view {

class TabView : public QWidget, public ControlView {
public:
    TabView(forms::TabControl& tabs, QWidget* parent);

    // Its colours and its pages', and the page of the tab shown.
    void sync() override;

    TabStrip* strip() const { return strip_; }
    QStackedWidget* pages() const { return pages_; }
    int strip_height() const { return strip_->rows() * row_height(); }
    int row_height() const { return strip_->row_height(); }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    forms::TabControl& tabs_;
    TabStrip* strip_;
    QStackedWidget* pages_;
};

} // namespace view
