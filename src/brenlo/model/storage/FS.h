#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace brenlo {

/** Whole-file synchronous reads and writes of bytes, texts and serialized values. */
class FS
{
public:
    /**
     * Replaces the file's whole content through a temp file and a rename, so a failed write keeps
     * the old content. Null bytes delete the file. Errors are logged, never raised. The first read
     * or write in a folder removes the temp files that interrupted writes of ended runs left there.
     */
    static bool writeBytes(const QString &file, const QByteArray &bytes);
    /** The whole content; nothing for a folder, a missing file or a read error. */
    static std::optional<QByteArray> readBytes(const QString &file);
    static std::optional<QString> readString(const QString &file);
    static bool writeString(const QString &file, const QString &text);
    /** The stored value; invalid (logged) when missing or not a readable serialized value. */
    static QVariant readObject(const QString &file);
    static bool writeObject(const QString &file, const QVariant &value);
    /** Copies every file of the source tree under the target; with `copyFolders`, empty folders too. */
    static void copyInto(const QString &sourceFolder, const QString &targetFolder, bool copyFolders = true);
};

} // namespace brenlo
