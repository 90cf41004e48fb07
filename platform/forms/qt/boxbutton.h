// A check box or option button that takes clicks over its whole box, caption and blank included.
#pragma once

#include "forms/qt/styles.h"

#include <QPalette>
#include <QWidget>

namespace view {

template <class Button>
class BoxButton : public Button {
public:
    // Its box is filled with its back colour, like a frame's; its square or
    // circle is the classic one, white and sunken, whatever its caption's colour.
    explicit BoxButton(QWidget* parent) : Button(parent)
    {
        this->setBackgroundRole(QPalette::Window);
        this->setStyle(classic_style());
    }

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

} // namespace view
