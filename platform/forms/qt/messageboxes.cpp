#include "forms/qt/messageboxes.h"

#include "forms/qt/values.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QStyle>

namespace view {

namespace {

// The width a window needs to show this title whole in its title bar, beside
// the window's icon and its close button.
int title_width(const QString& title)
{
    // Title bars commonly show the title in bold.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * bar;
}

} // namespace

std::int16_t MessageBoxes::show(const std::string& prompt, int, const std::string& title)
{
    QMessageBox box(QMessageBox::NoIcon, qt(title), qt(prompt), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setPalette(parent_->palette()); // a window of its own: it takes the form's colours
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The box's layout holds it at least as wide as its title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(title_width(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    if (closed_)
        closed_();
    return 1; // OK, the one button
}

} // namespace view
