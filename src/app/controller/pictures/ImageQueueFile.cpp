/*
 * Stores one queued picture as a QDataStream header followed by its raw pixels, and reads it back.
 * write() joins both parts in memory and replaces the file in one atomic step. readHeader() and
 * read() share readHeaderFrom(), but only read() checks the pixel count against the dimensions and
 * the file size.
 */
#include "ImageQueueFile.h"

#include "platform/storage/AtomicFile.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

namespace ledgerwick {

namespace {

constexpr quint32 Magic = 0x4c575131; // "LWQ1"
// With both sides at the limit of 32768, width x height x 4 is 4294967296, which fits the 64-bit
// arithmetic in read().
constexpr int MaxSide = 1 << 15;

QByteArray headerBytes(const ImageQueueFile::Header &h, qint64 pixelBytes)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // The version fixes how QString and QDateTime are encoded, whichever Qt the program is built
    // with; the reader has to set the same one.
    s.setVersion(QDataStream::Qt_6_4);
    // The order and the integer widths must match the reads in readHeaderFrom(). The flag in front
    // of the date records whether there is one.
    s << Magic << h.imageId << h.dateScanned.isValid() << h.dateScanned << qint32(h.width) << qint32(h.height)
      << pixelBytes;
    return out;
}

/** Reads the header; leaves the stream at the first pixel byte. */
std::optional<ImageQueueFile::Header> readHeaderFrom(QDataStream &s, qint64 *pixelBytes)
{
    s.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    ImageQueueFile::Header h;
    bool hasDate = false;
    qint32 w = 0, hgt = 0;
    qint64 count = -1;
    s >> magic;
    // Checked before the rest is read, so a foreign file is not parsed as a header. An empty file
    // leaves 0 here and is refused too.
    if (magic != Magic)
        return std::nullopt;
    s >> h.imageId >> hasDate >> h.dateScanned >> w >> hgt >> count;
    if (s.status() != QDataStream::Ok || w < 0 || hgt < 0 || w > MaxSide || hgt > MaxSide)
        return std::nullopt;
    if (!hasDate)
        h.dateScanned = QDateTime();
    h.width = w;
    h.height = hgt;
    if (pixelBytes)
        *pixelBytes = count;
    return h;
}

} // namespace

QByteArray ImageQueueFile::argbBytes(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    // Widened before multiplying: 30000 x 20000 x 4 is 2400000000, more than an int can hold.
    QByteArray out(qsizetype(w) * h * 4, Qt::Uninitialized);
    // Format_ARGB32 holds each pixel as a native 32-bit 0xAARRGGBB; big-endian bytes are A, R, G, B.
    for (int y = 0; y < h; ++y)
        qToBigEndian<quint32>(argb.constScanLine(y), w, out.data() + qsizetype(y) * w * 4);
    return out;
}

QImage ImageQueueFile::fromArgbBytes(const QByteArray &bytes, int width, int height)
{
    // A 2 x 3 picture needs exactly 24 bytes; a shorter or longer array gives a null image.
    if (width <= 0 || height <= 0 || bytes.size() != qsizetype(width) * height * 4)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y)
        qFromBigEndian<quint32>(bytes.constData() + qsizetype(y) * width * 4, width, image.scanLine(y));
    return image;
}

bool ImageQueueFile::write(
    const QString &path, const QString &imageId, const QImage &image, const QDateTime &dateScanned)
{
    if (image.isNull())
        return false;
    const QByteArray pixels = argbBytes(image);
    QByteArray bytes = headerBytes({imageId, dateScanned, image.width(), image.height()}, pixels.size());
    bytes += pixels;
    return platform::AtomicFile::write(path, bytes);
}

std::optional<ImageQueueFile::Header> ImageQueueFile::readHeader(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream s(&f);
    return readHeaderFrom(s, nullptr);
}

std::optional<ImageQueueFile::Record> ImageQueueFile::read(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream s(&f);
    qint64 count = -1;
    const auto header = readHeaderFrom(s, &count);
    // A 100 x 50 header must announce 20000 bytes. The test for zero is needed because a 0 x 0
    // header with a count of 0 would otherwise match.
    if (!header || count != qint64(header->width) * header->height * 4 || count <= 0)
        return std::nullopt;
    // The stream has consumed just the header, so the position is at the first pixel. Truncated
    // files and files with extra bytes at the end are both refused, before anything is allocated
    // for the pixels.
    if (f.size() - f.pos() != count)
        return std::nullopt;
    Record r {*header, f.read(count)};
    if (r.imageByteArray.size() != count)
        return std::nullopt;
    return r;
}

} // namespace ledgerwick
