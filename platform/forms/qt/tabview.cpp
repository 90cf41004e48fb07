/*
 * Lays the tab control out as its strip above a stack of pages, one PageView per tab caption; the
 * strip takes the height of all its rows and the pages take the rest.
 */
#include "forms/qt/tabview.h"

#include "forms/qt/page.h"
#include "forms/qt/values.h"

#include <QStackedWidget>

namespace view {

TabView::TabView(forms::TabControl& tabs, QWidget* parent)
    : QWidget(parent),
      tabs_(tabs),
      strip_(new TabStrip(tabs, this)),
      pages_(new QStackedWidget(this))
{
    for (size_t i = 0; i < tabs.TabCaption.size(); ++i)
        pages_->addWidget(new PageView);
}

void TabView::sync()
{
    set_colours(this, QPalette::Window, QPalette::WindowText, tabs_);
    for (int i = 0; i < pages_->count(); ++i)
        set_colours(pages_->widget(i), QPalette::Window, QPalette::WindowText, tabs_);
    // An out-of-range Tab, such as -1, leaves the page that was shown before.
    if (tabs_.Tab >= 0 && tabs_.Tab < pages_->count())
        pages_->setCurrentIndex(tabs_.Tab);
    strip_->update();
}

void TabView::resizeEvent(QResizeEvent*)
{
    int h = strip_height();
    strip_->setGeometry(0, 0, width(), h);
    pages_->setGeometry(0, h, width(), height() - h);
}

} // namespace view
