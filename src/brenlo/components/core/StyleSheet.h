#pragma once

#include <QByteArray>
#include <QHash>
#include <QUrl>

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

private:
    static QHash<QByteArray, QUrl> &skins();
};

} // namespace brenlo
