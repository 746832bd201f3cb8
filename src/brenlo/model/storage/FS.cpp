/*
 * Reads and writes whole files, with the text, object and copy methods all going through
 * readBytes() and writeBytes(). Null and empty bytes differ here: null deletes the file, empty
 * leaves an empty file, so the text methods turn null into empty on the way. Failed reads come
 * back as nullopt or an invalid value.
 */
#include "FS.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/ObjectSerializer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace brenlo {

Q_LOGGING_CATEGORY(lcFS, "bl.FS")

bool FS::writeBytes(const QString &file, const QByteArray &bytes)
{
    if (bytes.isNull()) {
        platform::AtomicFile::sweepOnce(QFileInfo(file).absolutePath());
        QFile::remove(file);
        return true;
    }
    if (!platform::AtomicFile::write(file, bytes)) {
        qCWarning(lcFS) << "could not write" << file << "; its previous content is kept";
        return false;
    }
    return true;
}

std::optional<QByteArray> FS::readBytes(const QString &file)
{
    const QFileInfo info(file);
    // Temp files that interrupted writes of an earlier run left here go the first time.
    platform::AtomicFile::sweepOnce(info.absolutePath());
    if (!info.exists() || info.isDir())
        return std::nullopt;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    // readAll() returns what it got before an error, so without this check a cut-off content would
    // pass as whole.
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    if (bytes.isNull())
        bytes = QByteArray(""); // an empty file is an empty content, not an absent one
    return bytes;
}

std::optional<QString> FS::readString(const QString &file)
{
    const auto bytes = readBytes(file);
    if (!bytes)
        return std::nullopt;
    QString s = QString::fromUtf8(*bytes);
    if (s.isNull())
        s = QStringLiteral("");
    return s;
}

bool FS::writeString(const QString &file, const QString &text)
{
    // A null text gives null bytes, which would delete the file instead of emptying it.
    QByteArray bytes = text.toUtf8();
    if (bytes.isNull())
        bytes = QByteArray("");
    return writeBytes(file, bytes);
}

QVariant FS::readObject(const QString &file)
{
    // A missing file gives an invalid value without a log line.
    const auto bytes = readBytes(file);
    if (!bytes)
        return {};
    bool ok = false;
    QVariant v = platform::ObjectSerializer::fromBytes(*bytes, &ok);
    if (!ok)
        qCWarning(lcFS) << "ignoring unreadable content of" << file;
    return v;
}

bool FS::writeObject(const QString &file, const QVariant &value)
{
    return writeBytes(file, platform::ObjectSerializer::toBytes(value));
}

void FS::copyInto(const QString &sourceFolder, const QString &targetFolder, bool copyFolders)
{
    const QDir src(sourceFolder);
    if (!src.exists())
        return;
    if (copyFolders) {
        for (const QString &d : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            QDir().mkpath(targetFolder + '/' + d);
    }
    QDirIterator it(sourceFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = src.relativeFilePath(path);
        // An unreadable file is skipped and the copy goes on; an empty one arrives as non-null
        // bytes, so it is written, not deleted.
        const auto bytes = readBytes(path);
        if (bytes)
            writeBytes(targetFolder + '/' + rel, *bytes);
    }
}

} // namespace brenlo
