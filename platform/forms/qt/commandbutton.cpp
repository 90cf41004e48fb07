/*
 * Shows a model command button as a Qt push button: a click only calls the model's click, and sync
 * copies the model's colours, caption and picture onto the button.
 */
#include "forms/qt/commandbutton.h"

#include "forms/qt/values.h"

namespace view {

CommandButtonView::CommandButtonView(forms::CommandButton& button, QWidget* parent)
    : QPushButton(parent),
      button_(button)
{
    connect(this, &QPushButton::clicked, this, [this] { button_.click(); });
}

void CommandButtonView::sync()
{
    set_colours(this, QPalette::Button, QPalette::ButtonText, button_);
    setText(qt(button_.Caption));
    // A new icon is built only when picture_changed says so; otherwise the button keeps the icon
    // it already has.
    if (picture_changed(this, button_.Picture))
        setIcon(QIcon(picture_path(button_.Picture)));
}

} // namespace view
