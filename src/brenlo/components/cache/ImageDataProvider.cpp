/*
 * Answers QML's bitmap requests by finding the token's picture through the serial in the id, then
 * scaling it to the size asked for.
 */
#include "ImageDataProvider.h"

#include "ImageDataToken.h"

#include <QQmlEngine>

namespace brenlo {

ImageDataProvider::ImageDataProvider() : QQuickImageProvider(QQuickImageProvider::Image)
{ }

QImage ImageDataProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    bool ok = false;
    // For "12/3" only 12 is looked up; an id that does not begin with a number gives a null image.
    const quint64 serial = id.section(QLatin1Char('/'), 0, 0).toULongLong(&ok);
    QImage image = ok ? ImageDataToken::imageBySerial(serial) : QImage();
    // Qt expects the original size here, so it is set before scaling.
    if (size)
        *size = image.size();
    if (image.isNull() || requestedSize == image.size())
        return image;
    // A 400 x 200 picture asked for at 100 x 100 becomes 100 x 50.
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else if (requestedSize.width() > 0)
        image = image.scaledToWidth(requestedSize.width(), Qt::SmoothTransformation);
    else if (requestedSize.height() > 0)
        image = image.scaledToHeight(requestedSize.height(), Qt::SmoothTransformation);
    return image;
}

void ImageDataProvider::install(QQmlEngine *engine)
{
    if (engine && !engine->imageProvider(ImageDataToken::providerId()))
        engine->addImageProvider(ImageDataToken::providerId(), new ImageDataProvider);
}

} // namespace brenlo
