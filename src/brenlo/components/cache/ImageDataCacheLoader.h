#pragma once

#include "ImageDataToken.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace brenlo {

/**
 * The load of one picture, used once: the disk copy first, else a plain GET whose picture is
 * written to disk before the token gets it.
 */
class ImageDataCacheLoader : public QObject
{
    Q_OBJECT
public:
    explicit ImageDataCacheLoader(QNetworkAccessManager *network, QObject *parent = nullptr);
    ~ImageDataCacheLoader() override;

    /**
     * Fixes the URL, the mode and the disk copy, and makes the token; null for an empty URL or
     * one without "http". Nothing is read or loaded yet.
     */
    ImageDataToken *getImageData(const QString &url, const QString &folder, bool useImageFile = false);
    /** Starts the load; complete() follows exactly once. */
    void execute();

    ImageDataToken *token() const { return m_token; }
    QString imageUrl() const { return m_imageUrl; }
    QString cacheFile() const { return m_cacheFile; }
    bool useImageFile() const { return m_useImageFile; }

    /** The disk copy's name: a hash of the whole URL, so no two URLs share a copy. */
    static QString getImageFileName(const QString &url, bool useImageFile);
    /** A ".img" copy: one zlib stream of the width (big-endian u32) and the ARGB rows. */
    static QByteArray encodeImageFile(const QImage &image);
    /** The bitmap of a ".img" copy; nothing when it is not one. */
    static std::optional<QImage> decodeImageFile(const QByteArray &bytes);

signals:
    void complete(brenlo::ImageDataCacheLoader *loader);

private:
    void getImageFromCache();
    void getImageFilePathFromCache();
    void loadImageFromServer();
    void onLoadFromServerComplete();
    void onDecoded(const QImage &image, const QByteArray &diskBytes);
    void onError();
    void finish();
    void detachReply();
    QString fileUrl() const;

    QNetworkAccessManager *m_network;
    QPointer<ImageDataToken> m_token;
    QString m_imageUrl;
    QString m_cacheFile;
    bool m_useImageFile = false;
    QPointer<QNetworkReply> m_reply;
    bool m_done = false;
};

} // namespace brenlo
