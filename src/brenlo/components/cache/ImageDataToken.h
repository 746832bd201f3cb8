#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brenlo {

/**
 * One bindable handle per picture. `source` is a bitmap (QImage), the URL text of a disk file, or
 * null; `url` is what an Image element opens for it.
 */
class ImageDataToken : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY change)
    /** An address an Image element can open for `source`; empty while there is no picture. */
    Q_PROPERTY(QUrl url READ url NOTIFY change)
public:
    explicit ImageDataToken(QObject *parent = nullptr);
    explicit ImageDataToken(const QVariant &key, QObject *parent = nullptr);
    ~ImageDataToken() override;

    QVariant key() const { return m_key; }
    void setKey(const QVariant &key);

    QVariant source() const { return m_source; }
    /** Stores the value and raises change every time, also for null or an equal value. */
    void setSource(const QVariant &source);
    /** The bitmap held, or a null image. */
    QImage image() const;

    QUrl url() const;

    /** The picture of a live token by its number, for the image provider; any thread. */
    static QImage imageBySerial(quint64 serial);
    static QString providerId() { return QStringLiteral("imagecache"); }

signals:
    void keyChanged();
    void change();

private:
    QVariant m_key;
    QVariant m_source;
    quint64 m_serial;
    quint64 m_generation = 0;
};

} // namespace brenlo
