#pragma once

#include "forms/forms.h"

#include <QWidget>

#include <vector>

namespace view {

// The strip of tabs of a tab control: rows of tabs over the pages, each of the
// tab control's TabHeight. Clicking a tab selects it in the model.
//
// As in a classic multi-row tab control, the row of the selected tab lies next
// to the page (the rows turn round when another row's tab is selected), and
// the selected tab stands out raised, joined to its page. The tabs of a row
// share its width after each has the room its caption needs on two lines.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(forms::TabControl& tabs, QWidget* parent);
    QRect tab_rect(int tab) const;
    int rows() const;
    int row_height() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;

private:
    // The width a tab needs for its caption on two lines, measured once per font.
    int need(int tab) const;
    // The place of a row of tabs from the top, the selected tab's row last.
    int shown_row(int row) const;
    // The left edges of the row's tabs and, last, the right edge of the row plus one.
    std::vector<int> edges(int row) const;

    forms::TabControl& tabs_;
    mutable std::vector<int> needs_;
};

} // namespace view
