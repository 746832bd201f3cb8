/*
 * Fetches one picture in steps: execute() tries the disk copy, a miss leads to a GET a frame
 * later, a worker thread decodes the body, and the result goes to disk and then to the token.
 * getImageData() must come before execute(), because it sets the URL, mode and path the later
 * steps use. In bitmap mode the token gets a QImage and the disk a packed copy; in file mode the
 * disk gets the body as received and the token its file URL. Hits, successes and failures all end
 * in finish().
 */
#include "ImageDataCacheLoader.h"

#include "ImageDataToken.h"
#include "brenlo/model/storage/FS.h"
#include "platform/ticker/FrameTicker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>

#include <zlib.h>

#include <limits>

namespace brenlo {

Q_LOGGING_CATEGORY(lcImageDataCache, "bl.ImageDataCache")

namespace {

// The image is null when the body is no readable picture. diskBytes can also be empty alone, when
// packing failed; onDecoded() takes either as a failure.
struct Decoded
{
    QImage image;
    QByteArray diskBytes;
};

// Runs on a worker thread: the reply's picture, and what its disk copy will hold.
Decoded decodeReply(const QByteArray &body, bool useImageFile)
{
    Decoded d;
    QImage image = QImage::fromData(body);
    if (image.isNull())
        return d;
    // File mode decodes only to prove that the body is a picture; the body itself is stored
    // unchanged.
    if (useImageFile) {
        d.diskBytes = body;
        d.image = std::move(image);
        return d;
    }
    // Converting here lets the encoder use the image as it is, and gives the token the same format
    // as a disk hit.
    d.image = image.convertToFormat(QImage::Format_ARGB32);
    d.diskBytes = ImageDataCacheLoader::encodeImageFile(d.image);
    return d;
}

// Unpacks a zlib stream of unknown length by growing the output. A damaged or cut-off stream ends
// the loop with a code other than Z_STREAM_END and yields nothing.
std::optional<QByteArray> inflateAll(const QByteArray &bytes)
{
    z_stream zs {};
    if (inflateInit(&zs) != Z_OK)
        return std::nullopt;
    QByteArray out;
    // Starts at four times the input, but at least 4096 bytes: 500 bytes in give 4096, 2000 give
    // 8000.
    out.resize(std::max<qsizetype>(bytes.size() * 4, 4096));
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    zs.avail_in = uInt(bytes.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (zs.total_out == uLong(out.size())) {
            // Leaving here keeps rc at Z_OK, so a stream too large to hold counts as a failure
            // below.
            if (out.size() > std::numeric_limits<int>::max() / 2)
                break;
            out.resize(out.size() * 2);
        }
        // Growing may move the buffer, so the write position is worked out again from total_out in
        // each round.
        zs.next_out = reinterpret_cast<Bytef *>(out.data()) + zs.total_out;
        zs.avail_out = uInt(out.size() - qsizetype(zs.total_out));
        rc = inflate(&zs, Z_NO_FLUSH);
    }
    const uLong total = zs.total_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    out.resize(qsizetype(total));
    return out;
}

} // namespace

ImageDataCacheLoader::ImageDataCacheLoader(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent), m_network(network)
{ }

ImageDataCacheLoader::~ImageDataCacheLoader()
{
    detachReply();
}

ImageDataToken *ImageDataCacheLoader::getImageData(const QString &url, const QString &folder, bool useImageFile)
{
    m_imageUrl = url;
    if (url.isEmpty() || !url.contains(QLatin1String("http")))
        return nullptr;
    // The token has no parent yet, so the caller must take it over. The QPointer turns null if the
    // token dies before the load ends.
    m_token = new ImageDataToken(url);
    m_useImageFile = useImageFile;
    m_cacheFile = QDir(folder).filePath(getImageFileName(url, useImageFile));
    return m_token;
}

void ImageDataCacheLoader::execute()
{
    if (m_useImageFile)
        getImageFilePathFromCache();
    else
        getImageFromCache();
}

QString ImageDataCacheLoader::getImageFileName(const QString &url, bool useImageFile)
{
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    // The suffix keeps the two formats apart, so one URL can have a copy of each kind.
    return QString::fromLatin1(hash) + (useImageFile ? QLatin1String(".file") : QLatin1String(".img"));
}

QByteArray ImageDataCacheLoader::encodeImageFile(const QImage &source)
{
    const QImage image
        = source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const qsizetype width = image.width();
    const qsizetype rowBytes = width * 4;
    // The height is not stored. A picture 3 wide and 2 high takes 4 + 12 * 2 = 28 bytes before
    // packing.
    QByteArray raw(4 + rowBytes * image.height(), Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(width), raw.data());
    for (int y = 0; y < image.height(); ++y) {
        // 0xAARRGGBB words written big-endian give the bytes alpha, red, green, blue.
        qToBigEndian<quint32>(image.constScanLine(y), width, raw.data() + 4 + y * rowBytes);
    }
    // The buffer is sized for the worst case; compress2() then sets size to the bytes really
    // written, and the rest is cut off.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.constData()),
            uLong(raw.size()), Z_BEST_SPEED)
        != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

std::optional<QImage> ImageDataCacheLoader::decodeImageFile(const QByteArray &bytes)
{
    const auto raw = inflateAll(bytes);
    if (!raw || raw->size() < 4)
        return std::nullopt;
    const quint32 width = qFromBigEndian<quint32>(raw->constData());
    // The upper limit keeps the byte count of a row within an int.
    if (width == 0 || width > quint32(std::numeric_limits<int>::max() / 4))
        return std::nullopt;
    const qsizetype rowBytes = qsizetype(width) * 4;
    // The height follows from the length: 28 bytes with width 3 give (28 - 4) / 12 = 2 rows.
    const qsizetype height = (raw->size() - 4) / rowBytes; // a partial last row is ignored
    if (height < 1 || height > std::numeric_limits<int>::max())
        return std::nullopt;
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        return std::nullopt;
    for (int y = 0; y < image.height(); ++y)
        qFromBigEndian<quint32>(raw->constData() + 4 + y * rowBytes, width, image.scanLine(y));
    return image;
}

void ImageDataCacheLoader::getImageFromCache()
{
    std::optional<QImage> image;
    if (const auto bytes = FS::readBytes(m_cacheFile))
        image = decodeImageFile(*bytes);
    auto &ticker = platform::FrameTicker::instance();
    if (image) {
        if (m_token)
            m_token->setSource(QVariant::fromValue(*image));
        // Even a disk hit finishes through the ticker, so that complete() does not change the
        // cache's lists while its start loop is still inside execute().
        ticker.callAfterFrames(
            1, [this] { finish(); }, this);
    } else {
        ticker.callAfterFrames(
            1, [this] { loadImageFromServer(); }, this);
    }
}

void ImageDataCacheLoader::getImageFilePathFromCache()
{
    auto &ticker = platform::FrameTicker::instance();
    // The bytes are dropped: a readable copy is enough, since the token gets its address and not
    // its content.
    if (FS::readBytes(m_cacheFile)) {
        if (m_token)
            m_token->setSource(fileUrl());
        ticker.callAfterFrames(
            1, [this] { finish(); }, this);
    } else {
        ticker.callAfterFrames(
            1, [this] { loadImageFromServer(); }, this);
    }
}

void ImageDataCacheLoader::loadImageFromServer()
{
    // A plain GET of the key as it stands: no headers, no authorization, no time-out of its own.
    m_reply = m_network->get(QNetworkRequest(QUrl(m_imageUrl)));
    connect(m_reply, &QNetworkReply::finished, this, &ImageDataCacheLoader::onLoadFromServerComplete);
}

void ImageDataCacheLoader::onLoadFromServerComplete()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // A reply without an HTTP status gives 0 here and so fails the range test as well.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool failed = reply->error() != QNetworkReply::NoError || status < 200 || status > 299;
    const QByteArray body = failed ? QByteArray() : reply->readAll();
    detachReply();
    if (failed) {
        // An error page is never taken for a picture, and never written to disk.
        onError();
        return;
    }
    // The worker gets copies and touches no member. The continuation runs on this object's thread,
    // and is dropped if the loader is destroyed first.
    QtConcurrent::run(decodeReply, body, m_useImageFile).then(this, [this](const Decoded &d) {
        onDecoded(d.image, d.diskBytes);
    });
}

void ImageDataCacheLoader::onDecoded(const QImage &image, const QByteArray &diskBytes)
{
    // No disk copy is written in this case, so the next loader for this URL asks the server again.
    if (image.isNull() || diskBytes.isEmpty()) {
        if (m_token)
            m_token->setSource(QVariant());
        finish();
        return;
    }
    // The copy is on disk before anyone hears of the picture; a failed write is logged by FS.
    FS::writeBytes(m_cacheFile, diskBytes);
    if (m_token)
        m_token->setSource(m_useImageFile ? QVariant(fileUrl()) : QVariant::fromValue(image));
    finish();
}

void ImageDataCacheLoader::onError()
{
    qCWarning(lcImageDataCache).noquote() << m_imageUrl;
    if (m_token)
        m_token->setSource(QVariant());
    finish();
}

// The flag makes complete() a one-time signal, on which the cache relies to take the loader off
// its list and delete it.
void ImageDataCacheLoader::finish()
{
    if (m_done)
        return;
    m_done = true;
    emit complete(this);
}

void ImageDataCacheLoader::detachReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // Disconnect before abort(): abort() raises finished(), which would otherwise call back into
    // this object, even from its destructor.
    disconnect(reply, nullptr, this, nullptr);
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
}

QString ImageDataCacheLoader::fileUrl() const
{
    return QUrl::fromLocalFile(m_cacheFile).toString();
}

} // namespace brenlo
