#include "forms/qt/image.h"

#include <QPixmap>

namespace view {

ImageView::ImageView(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    setPixmap(path_.isEmpty() ? QPixmap() : QPixmap(path_));
}

} // namespace view
