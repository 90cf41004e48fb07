// A drop-down list: the chosen item in a field of the list's colour, with its
// button; opened, a scrolled list of its items under its box.
#pragma once

#include "forms/forms.h"
#include "forms/qt/control.h"

#include <QComboBox>

namespace view {

class ListView : public QComboBox, public ControlView {
public:
    // Opening, it shows about a dozen items at a time, scrolled. The item the
    // user picks goes to the model; the list then shows the model's choice.
    ListView(forms::ComboBox& list, QWidget* parent);

    void sync() override;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    forms::ComboBox& list_;
};

} // namespace view
