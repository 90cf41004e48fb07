#include "forms/qt/messageboxes.h"

#include "forms/qt/values.h"

#include <QMessageBox>

namespace view {

std::int16_t MessageBoxes::show(const std::string& prompt, int, const std::string& title)
{
    QMessageBox box(QMessageBox::NoIcon, qt(title), qt(prompt), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setPalette(parent_->palette()); // a window of its own: it takes the form's colours
    box.exec();
    return 1; // OK, the one button
}

} // namespace view
