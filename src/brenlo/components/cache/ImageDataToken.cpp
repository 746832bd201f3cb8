/*
 * Holds a picture or an address for QML and mirrors each bitmap in a process-wide registry keyed
 * by serial number. setSource() updates the mirror before it raises change(), so the new url() can
 * be opened at once. The mutex guards only the registry; the token's own members have no lock.
 */
#include "ImageDataToken.h"

#include <QHash>
#include <QMutex>

#include <atomic>

namespace brenlo {

namespace {

// The image provider runs on the scene graph's threads; it only ever sees this copy.
struct Registry
{
    QMutex mutex;
    // An entry lasts until its token is destroyed or gets a source that is not a bitmap.
    QHash<quint64, QImage> images;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Serials are not reused, so an old address cannot reach another token's picture.
std::atomic<quint64> s_nextSerial {1};

} // namespace

ImageDataToken::ImageDataToken(QObject *parent) : ImageDataToken(QVariant(), parent)
{ }

ImageDataToken::ImageDataToken(const QVariant &key, QObject *parent)
    : QObject(parent), m_key(key), m_serial(s_nextSerial++)
{ }

ImageDataToken::~ImageDataToken()
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.images.remove(m_serial);
}

void ImageDataToken::setKey(const QVariant &key)
{
    if (key == m_key)
        return;
    m_key = key;
    emit keyChanged();
}

void ImageDataToken::setSource(const QVariant &source)
{
    m_source = source;
    ++m_generation;
    {
        // The lock ends with this block, because slots of change() may need the registry and the
        // mutex is not recursive.
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        const QImage img = image();
        if (img.isNull())
            r.images.remove(m_serial);
        else
            r.images.insert(m_serial, img);
    }
    emit change();
}

QImage ImageDataToken::image() const
{
    return m_source.metaType() == QMetaType::fromType<QImage>() ? m_source.value<QImage>() : QImage();
}

QUrl ImageDataToken::url() const
{
    if (!image().isNull()) {
        // The generation makes a new picture a new address, so Image elements reload it.
        return QUrl(QStringLiteral("image://%1/%2/%3").arg(providerId()).arg(m_serial).arg(m_generation));
    }
    if (m_source.metaType() == QMetaType::fromType<QString>() || m_source.metaType() == QMetaType::fromType<QUrl>())
        return QUrl(m_source.toString());
    return {};
}

QImage ImageDataToken::imageBySerial(quint64 serial)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.images.value(serial);
}

} // namespace brenlo
