#include "forms/qt/tabview.h"

#include "forms/qt/page.h"

#include <QStackedWidget>

namespace view {

TabView::TabView(forms::TabControl& tabs, QWidget* parent)
    : QWidget(parent),
      strip_(new TabStrip(tabs, this)),
      pages_(new QStackedWidget(this))
{
    for (size_t i = 0; i < tabs.TabCaption.size(); ++i)
        pages_->addWidget(new PageView);
}

void TabView::resizeEvent(QResizeEvent*)
{
    int h = strip_height();
    strip_->setGeometry(0, 0, width(), h);
    pages_->setGeometry(0, h, width(), height() - h);
}

} // namespace view
