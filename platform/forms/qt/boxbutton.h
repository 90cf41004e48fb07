// A check box or option button that takes clicks over its whole box, caption and blank included.
#pragma once

#include "forms/forms.h"
#include "forms/qt/control.h"
#include "forms/qt/styles.h"
#include "forms/qt/values.h"

#include <QCheckBox>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>

namespace view {

template <class Button, class Model>
class BoxButton : public Button, public ControlView {
public:
    // Its box is filled with its back colour, like a frame's; its square or
    // circle is the classic one, white and sunken, whatever its caption's
    // colour. A click goes to the model, which clears the other options of
    // the container itself; the box then shows the model's value.
    BoxButton(Model& model, QWidget* parent) : Button(parent), model_(model)
    {
        this->setBackgroundRole(QPalette::Window);
        this->setStyle(classic_style());
        this->setAutoExclusive(false);
        this->setAutoFillBackground(true);
        QObject::connect(this, &Button::clicked, this, [this] {
            model_.click();
            sync();
        });
    }

    void sync() override
    {
        QSignalBlocker block(this);
        set_colours(this, QPalette::Window, QPalette::WindowText, model_);
        this->setText(qt(model_.Caption));
        this->setChecked(model_.Value.get() != 0);
    }

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

private:
    Model& model_;
};

using CheckBoxView = BoxButton<QCheckBox, forms::CheckBox>;
using OptionButtonView = BoxButton<QRadioButton, forms::OptionButton>;

} // namespace view
