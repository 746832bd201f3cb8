#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

namespace brenlo {

/** Hands the pictures of ImageDataToken to Image elements ("image://imagecache/<token>/<n>"). */
class ImageDataProvider : public QQuickImageProvider
{
public:
    ImageDataProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    /** Adds the provider to the engine unless it has one already. */
    static void install(QQmlEngine *engine);
};

} // namespace brenlo
