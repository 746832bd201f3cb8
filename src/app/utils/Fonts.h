#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The embedded faces: two text families (normal and bold) and the two icon faces. */
class Fonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString condensed READ condensed CONSTANT)
    Q_PROPERTY(QString materialIcons READ materialIcons CONSTANT)
    Q_PROPERTY(QString awesomeIcons READ awesomeIcons CONSTANT)
public:
    static constexpr const char *TEXT = "Roboto";
    static constexpr const char *CONDENSED = "Roboto Condensed";
    static constexpr const char *MATERIAL_ICONS = "Material Design Icons";
    static constexpr const char *AWESOME_ICONS = "FontAwesome";

    using QObject::QObject;

    /** The font files in the app's resources. */
    static QStringList files();
    /** Registers every embedded face (once) and makes the text family the app's default font. */
    static bool install();
    /**
     * Starts registering the faces on a thread of its own, so that the font database fills while
     * the app builds its context and engine; install() then waits for it. Call it on the GUI thread.
     */
    static void installInBackground();

    QString text() const { return QString::fromLatin1(TEXT); }
    QString condensed() const { return QString::fromLatin1(CONDENSED); }
    QString materialIcons() const { return QString::fromLatin1(MATERIAL_ICONS); }
    QString awesomeIcons() const { return QString::fromLatin1(AWESOME_ICONS); }
};

} // namespace ledgerwick
