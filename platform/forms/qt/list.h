// A drop-down list: the chosen item in a field of the list's colour, with its
// button; opened, a scrolled list of its items under its box.
#pragma once

#include <QComboBox>

namespace view {

class ListView : public QComboBox {
public:
    // Opening, it shows about a dozen items at a time, scrolled.
    explicit ListView(QWidget* parent);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace view
