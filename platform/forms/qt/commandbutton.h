// A command button: its caption and picture; a click runs the model's Click.
#pragma once

#include "forms/forms.h"
#include "forms/qt/control.h"

#include <QPushButton>

namespace view {

class CommandButtonView : public QPushButton, public ControlView {
public:
    CommandButtonView(forms::CommandButton& button, QWidget* parent);

    void sync() override;

private:
    forms::CommandButton& button_;
};

} // namespace view
