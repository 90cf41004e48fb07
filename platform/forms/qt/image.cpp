/*
 * Shows the model's picture in a top-left aligned label: set_picture records the path and loads at
 * once only when visible, and otherwise showEvent loads it on the next show.
 */
#include "forms/qt/image.h"

#include "forms/qt/values.h"

#include <QPixmap>

namespace view {

ImageView::ImageView(forms::Image& image, QWidget* parent) : QLabel(parent), image_(image)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ImageView::sync()
{
    if (picture_changed(this, image_.Picture))
        set_picture(picture_path(image_.Picture));
}

void ImageView::set_picture(const QString& path)
{
    path_ = path;
    loaded_ = false;
    if (isVisible())
        load();
}

void ImageView::showEvent(QShowEvent* e)
{
    if (!loaded_)
        load();
    QLabel::showEvent(e);
}

void ImageView::load()
{
    loaded_ = true;
    // An empty path clears the pixmap.
    setPixmap(path_.isEmpty() ? QPixmap() : QPixmap(path_));
}

} // namespace view
