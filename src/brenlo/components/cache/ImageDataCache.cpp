/*
 * Maps each key to one shared token and feeds URL keys through loaders held in two lists, pending
 * and processing. A request makes its token at once and asks for a pass on the frame ticker. The
 * pass moves loaders to the processing list and starts them, and a finished load asks for another
 * pass until both lists are empty. m_pass holds the ticker handle, so at most one pass is
 * outstanding.
 */
#include "ImageDataCache.h"

#include "ImageDataCacheLoader.h"
#include "ImageDataProvider.h"
#include "ImageDataToken.h"
#include "platform/context/Context.h"
#include "platform/net/NetworkAccessFactory.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QStandardPaths>

namespace brenlo {

ImageDataCache::ImageDataCache(const QString &folder, QObject *parent) : QObject(parent), m_folder(folder)
{ }

ImageDataCache::~ImageDataCache()
{
    if (m_pass)
        platform::FrameTicker::instance().cancel(m_pass);
    // Loaders go first: they may still hold replies of the network client.
    qDeleteAll(m_pendingLoaders);
    qDeleteAll(m_processingLoaders);
}

ImageDataCache *ImageDataCache::create(QQmlEngine *engine, QJSEngine *)
{
    ImageDataProvider::install(engine);
    return platform::Context::qmlSingleton<ImageDataCache>(engine);
}

QString ImageDataCache::storageLocation()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("images"));
}

void ImageDataCache::setNetworkAccessManager(QNetworkAccessManager *network)
{
    m_network = network;
}

void ImageDataCache::precacheImages(const QStringList &keys)
{
    // The length of the whole list decides, duplicates included: 999 keys give bitmaps, 1000 give
    // files.
    const bool useImageFile = keys.size() >= RawFileThreshold;
    for (const QString &key : keys)
        getImageData(key, useImageFile);
    // When every key is already known and loaded, or is no URL, no loader is left to raise
    // complete().
    if (m_pendingLoaders.isEmpty() && m_processingLoaders.isEmpty())
        emit complete();
}

ImageDataToken *ImageDataCache::getImageData(const QString &key, bool useImageFile)
{
    if (key.isEmpty())
        return nullptr;
    if (ImageDataToken *known = m_tokensIndex.value(key))
        return known;
    ImageDataToken *token = nullptr;
    // A key without "http" gets a token that carries only the key; its source stays null.
    if (!key.contains(QLatin1String("http"))) {
        token = new ImageDataToken(key, this);
    } else {
        QNetworkAccessManager *network
            = m_network ? m_network.data() : platform::NetworkAccessFactory::instance()->shared();
        auto *loader = new ImageDataCacheLoader(network, this);
        connect(loader, &ImageDataCacheLoader::complete, this, &ImageDataCache::onImageDataLoadingComplete,
            Qt::SingleShotConnection);
        // The loader tests the key as above, so the token is not null here.
        token = loader->getImageData(key, m_folder, useImageFile);
        token->setParent(this);
        m_pendingLoaders.append(loader);
        askForPass();
    }
    QQmlEngine::setObjectOwnership(token, QQmlEngine::CppOwnership);
    m_tokensIndex.insert(key, token);
    return token;
}

void ImageDataCache::askForPass()
{
    if (!m_pass)
        m_pass = platform::FrameTicker::instance().callAfterFrames(
            1, [this] { processQueue(); }, this);
}

void ImageDataCache::processQueue()
{
    // Cleared first, so that a request made during this pass can book the next one.
    m_pass = 0;
    emit progress(int(m_pendingLoaders.size() + m_processingLoaders.size()));
    // With 4 running and 8 waiting, six start now and two wait for a completion.
    while (m_processingLoaders.size() < MaxParallelLoads && !m_pendingLoaders.isEmpty()) {
        ImageDataCacheLoader *loader = m_pendingLoaders.takeFirst();
        m_processingLoaders.append(loader);
        loader->execute();
    }
}

void ImageDataCache::onImageDataLoadingComplete(ImageDataCacheLoader *loader)
{
    m_processingLoaders.removeOne(loader);
    // The loader is still inside its own signal here, so it must not be deleted at once.
    loader->deleteLater();
    if (m_pendingLoaders.isEmpty() && m_processingLoaders.isEmpty()) {
        emit complete();
        // Listeners of progress() last until the queue drains; a later batch needs a new
        // connection.
        disconnect(this, &ImageDataCache::progress, nullptr, nullptr);
    } else {
        askForPass();
    }
}

} // namespace brenlo
