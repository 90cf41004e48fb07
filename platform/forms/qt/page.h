// A page of a tab control: raised, its left edge light, its right and bottom
// edges dark (its top edge is the strip's foot, open under the selected tab).
#pragma once

#include <QWidget>

namespace view {

class PageView : public QWidget {
public:
    PageView() { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace view
