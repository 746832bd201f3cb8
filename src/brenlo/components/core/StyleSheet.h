#pragma once

#include <QByteArray>
#include <QHash>
#include <QUrl>
#include <QVariant>

struct QMetaObject;

namespace brenlo {

/**
 * Which skin a component gets when none is given: set here by class name (the app's style sheet),
 * else from the class info "defaultSkin" (a qrc URL). Subclasses inherit their base's skin.
 */
class StyleSheet
{
public:
    static void setSkin(const QByteArray &className, const QUrl &skin);
    static QUrl skinFor(const QMetaObject *type);

    /** A style class's value by name (".black", "color"); invalid when the sheet has none. */
    static void setStyle(const QByteArray &styleClass, const QByteArray &property, const QVariant &value);
    static QVariant style(const QByteArray &styleClass, const QByteArray &property);

private:
    static QHash<QByteArray, QUrl> &skins();
    static QHash<QByteArray, QVariant> &styles();
};

} // namespace brenlo
