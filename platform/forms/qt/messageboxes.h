// Modal message boxes: the prompt with an OK button under the given title.
//
// A box is a plain modal dialog: its title whole (the box is as wide as the
// title needs in a title bar) and nothing to minimise or maximise.
#pragma once

#include "forms/forms.h"

#include <functional>
#include <utility>

class QWidget;

namespace view {

class MessageBoxes : public forms::MessageService {
public:
    // `closed` runs each time a box has been answered.
    explicit MessageBoxes(QWidget* parent, std::function<void()> closed = {})
        : parent_(parent),
          closed_(std::move(closed))
    {}
    std::int16_t show(const std::string& prompt, int buttons, const std::string& title) override;

private:
    QWidget* parent_;
    std::function<void()> closed_;
};

} // namespace view
