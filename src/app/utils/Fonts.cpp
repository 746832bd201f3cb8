#include "Fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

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

bool Fonts::install()
{
    static bool installed = false;
    static bool ok = true;
    if (installed)
        return ok;
    installed = true;
    const QStringList all = files();
    ok = !all.isEmpty();
    for (const QString &file : all) {
        if (QFontDatabase::addApplicationFont(file) < 0) {
            qWarning("the font %s could not be registered", qPrintable(file));
            ok = false;
        }
    }
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QFont f = QGuiApplication::font();
        f.setFamily(QString::fromLatin1(TEXT));
        QGuiApplication::setFont(f);
    }
    return ok;
}

} // namespace ledgerwick
