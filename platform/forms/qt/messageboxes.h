// Modal message boxes: the prompt with an OK button under the given title.
#pragma once

#include "forms/forms.h"

class QWidget;

namespace view {

class MessageBoxes : public forms::MessageService {
public:
    explicit MessageBoxes(QWidget* parent) : parent_(parent) {}
    std::int16_t show(const std::string& prompt, int buttons, const std::string& title) override;

private:
    QWidget* parent_;
};

} // namespace view
