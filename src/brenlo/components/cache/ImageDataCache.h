#pragma once

#include "ImageDataToken.h"
#include "platform/ticker/FrameTicker.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QNetworkAccessManager;
class QQmlEngine;

namespace brenlo {

class ImageDataCacheLoader;

/**
 * The one picture cache of the run: one token per key, loaded at most once, at most ten loads
 * at a time, the queue advanced on the frame ticker. Nothing ever leaves it.
 */
class ImageDataCache : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr int MaxParallelLoads = 10;
    /** From this many keys on, a pre-load keeps the reply files instead of bitmaps. */
    static constexpr int RawFileThreshold = 1000;

    /** A cache keeping its copies in `folder`; the app's context makes the one of the app. */
    explicit ImageDataCache(const QString &folder, QObject *parent = nullptr);
    ~ImageDataCache() override;

    /** The one cache, made on the first call and kept for the whole run. */
    /** QML gets the one cache; the engine also gets the picture provider. */
    static ImageDataCache *create(QQmlEngine *engine, QJSEngine *);
    /** The folder "images" in the app's private storage. */
    static QString storageLocation();

    QString folder() const { return m_folder; }
    /** Replaces the network client (not owned); null goes back to the installed network factory's shared one. */
    void setNetworkAccessManager(QNetworkAccessManager *network);

    /** Asks for every key at once; complete() follows when nothing waits or runs any more. */
    Q_INVOKABLE void precacheImages(const QStringList &keys);
    /** The token for a key, or null for an empty key; the first request fixes a URL's mode. */
    Q_INVOKABLE brenlo::ImageDataToken *getImageData(const QString &key, bool useImageFile = false);

    int waitingCount() const { return int(m_pendingLoaders.size()); }
    int runningCount() const { return int(m_processingLoaders.size()); }

signals:
    /** At each pass of the queue: loaders waiting plus running. */
    void progress(int count);
    /** Nothing waits or runs any more. */
    void complete();

private:
    void askForPass();
    void processQueue();
    void onImageDataLoadingComplete(ImageDataCacheLoader *loader);

    QString m_folder;
    QPointer<QNetworkAccessManager> m_network;
    QHash<QString, ImageDataToken *> m_tokensIndex;
    QList<ImageDataCacheLoader *> m_pendingLoaders;
    QList<ImageDataCacheLoader *> m_processingLoaders;
    platform::FrameTicker::Handle m_pass = 0;
};

} // namespace brenlo
