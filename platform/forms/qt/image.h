// An image: a stored picture at its natural size, clipped to its box.
//
// The picture is read and decoded when the image first shows, not before: a
// picture on a page the user has not opened costs nothing at start-up.
#pragma once

#include "forms/forms.h"
#include "forms/qt/control.h"

#include <QLabel>

namespace view {

class ImageView : public QLabel, public ControlView {
public:
    ImageView(forms::Image& image, QWidget* parent);

    // Takes the model's picture when it names another one.
    void sync() override;

    // The picture's resource or file (see picture_path); none when empty.
    void set_picture(const QString& path);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void load();

    forms::Image& image_;
    QString path_;
    bool loaded_ = true;
};

} // namespace view
