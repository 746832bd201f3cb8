#include "Fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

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

bool registerFaces()
{
    const QStringList all = Fonts::files();
    bool ok = !all.isEmpty();
    for (const QString &file : all) {
        if (QFontDatabase::addApplicationFont(file) < 0) {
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
