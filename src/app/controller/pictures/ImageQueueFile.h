#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>

namespace ledgerwick {

/**
 * One picture of the upload queue on disk: a small header (draft id, when it was queued, width,
 * height) and then the raw pixels, four bytes each in the order alpha, red, green, blue, rows from
 * the top. The header can be read without the pixels.
 */
class ImageQueueFile
{
public:
    struct Header
    {
        QString imageId;
        QDateTime dateScanned; // invalid when the record has none
        int width = 0;
        int height = 0;
    };
    struct Record
    {
        Header header;
        QByteArray imageByteArray;
    };

    /** The pixels of `image` in the queue's byte order. */
    static QByteArray argbBytes(const QImage &image);
    /** A picture of width x height from queue bytes; null unless there are exactly width x height x 4. */
    static QImage fromArgbBytes(const QByteArray &bytes, int width, int height);

    /** Replaces `path` with the record of `image` (written atomically); false on any error. */
    static bool write(const QString &path, const QString &imageId, const QImage &image, const QDateTime &dateScanned);
    /** The header alone; nothing for a missing or damaged file. */
    static std::optional<Header> readHeader(const QString &path);
    /** The whole record; nothing for a missing or damaged file or pixels of the wrong size. */
    static std::optional<Record> read(const QString &path);
};

} // namespace ledgerwick
