// An image: a stored picture at its natural size, clipped to its box.
//
// The picture is read and decoded when the image first shows, not before: a
// picture on a page the user has not opened costs nothing at start-up.
#pragma once

#include <QLabel>

namespace view {

class ImageView : public QLabel {
public:
    explicit ImageView(QWidget* parent);

    // The picture's resource or file (see picture_path); none when empty.
    void set_picture(const QString& path);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void load();

    QString path_;
    bool loaded_ = true;
};

} // namespace view
