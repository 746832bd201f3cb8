#include "Fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <future>
#include <mutex>

namespace ledgerwick {

QStringList Fonts::files()
{
    QStringList out;
    QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    while (it.hasNext())
        out.append(it.next());
    out.sort();
    return out;
}

namespace {

/**
 * A face's bytes: the resource's own when it is stored as it is (the build does so), else a copy.
 * Registered from memory, Qt keeps these bytes and builds the face's glyphs from them; registered by
 * its path, Qt would copy the file at registration and read it again when the face is first drawn.
 */
QByteArray faceData(const QString &file)
{
    const QResource face(file);
    if (!face.isValid())
        return {};
    if (face.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(face.data()), qsizetype(face.size()));
    return face.uncompressedData();
}

bool registerFaces()
{
    const QStringList all = Fonts::files();
    bool ok = !all.isEmpty();
    for (const QString &file : all) {
        const QByteArray data = faceData(file);
        if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0) {
            qWarning("the font %s could not be registered", qPrintable(file));
            ok = false;
        }
    }
    return ok;
}

/** The one registration; a background one runs on its own thread (the font database is thread-safe). */
std::shared_future<bool> faces(bool background)
{
    static std::shared_future<bool> registered;
    static std::once_flag once;
    std::call_once(once, [background] {
        registered = std::async(background ? std::launch::async : std::launch::deferred, registerFaces).share();
    });
    return registered;
}

} // namespace

void Fonts::installInBackground()
{
    faces(true);
}

bool Fonts::install()
{
    const bool ok = faces(false).get();
    static bool fontSet = false;
    if (!fontSet && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        fontSet = true;
        QFont f = QGuiApplication::font();
        f.setFamily(QString::fromLatin1(TEXT));
        QGuiApplication::setFont(f);
    }
    return ok;
}

} // namespace ledgerwick
