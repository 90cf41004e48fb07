// A drop-down list: the chosen item in a field of the list's colour, with its button.
#pragma once

#include <QComboBox>

namespace view {

class ListView : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace view
