/*
 * Shows a combo box as a sunken field with a raised arrow button. The model owns the items and the
 * choice: a pick goes to pick, then sync rewrites the widget from the model. The list style is
 * taken only when the popup first opens.
 */
#include "forms/qt/list.h"

#include "forms/qt/styles.h"
#include "forms/qt/values.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

namespace view {

ListView::ListView(forms::ComboBox& list, QWidget* parent) : QComboBox(parent), list_(list)
{
    setMaxVisibleItems(12);
    // activated comes only from the user; the sync that follows shows whatever index the model
    // settled on.
    connect(this, &QComboBox::activated, this, [this](int index) {
        list_.pick(index);
        sync();
    });
}

void ListView::sync()
{
    // Blocked so that rebuilding the items and setting the index emit no change signals.
    QSignalBlocker block(this);
    set_colours(this, QPalette::Base, QPalette::Text, list_);
    QStringList items;
    for (const std::string& item : list_.List)
        items << qt(item);
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown << itemText(i);
    // Rebuilt only when the texts differ, so a sync with the same items neither clears nor refills
    // the list.
    if (items != shown) {
        clear();
        addItems(items);
    }
    // An index outside the items shows no choice.
    setCurrentIndex(list_.ListIndex >= 0 && list_.ListIndex < count() ? list_.ListIndex.get() : -1);
}

void ListView::showPopup()
{
    // Taken on the first opening: a new style makes the list's popup at once,
    // which a list never opened does not need.
    if (style() != list_style()) {
        setStyle(list_style());
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QComboBox::showPopup();
}

void ListView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect field = rect();
    qDrawShadePanel(&p, field, palette(), true, 1, &palette().brush(QPalette::Base));
    int side = field.height() - 4;
    QStyleOptionButton button;
    button.initFrom(this);
    // A square button, 2 pixels in from top and bottom and 1 pixel in from the right: a 21-pixel
    // field gives a 17-pixel button starting 18 pixels left of field.right().
    button.rect = QRect(field.right() - 1 - side, 2, side, side);
    button.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &p, this);
    QStyleOption arrow = button;
    arrow.rect = button.rect.adjusted(side / 4, side / 4, -side / 4, -side / 4);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);

    QRect text = QRect(3, 3, button.rect.left() - 5, field.height() - 6);
    QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    // The chosen text is highlighted only while the list has the focus and an item is chosen.
    if (hasFocus() && currentIndex() >= 0) {
        p.fillRect(text, palette().color(group, QPalette::Highlight));
        p.setPen(palette().color(group, QPalette::HighlightedText));
    } else {
        p.setPen(palette().color(group, QPalette::Text));
    }
    p.drawText(text.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, currentText());
}

} // namespace view
