/*
 * Holds two process-wide tables, skins by class name and style values by class and property, each
 * built on first use. Setting a key again replaces its value.
 */
#include "StyleSheet.h"

#include <QMetaClassInfo>
#include <QMetaObject>

namespace brenlo {

QHash<QByteArray, QUrl> &StyleSheet::skins()
{
    static QHash<QByteArray, QUrl> map;
    return map;
}

void StyleSheet::setSkin(const QByteArray &className, const QUrl &skin)
{
    skins().insert(className, skin);
}

QUrl StyleSheet::skinFor(const QMetaObject *type)
{
    // Walks from the class up to its bases. At each level the table is asked before the class
    // info, so a class's own default wins over a table entry for its base.
    for (const QMetaObject *m = type; m; m = m->superClass()) {
        const auto it = skins().constFind(QByteArray(m->className()));
        if (it != skins().constEnd())
            return *it;
        // Starting at the offset reads this class's own entries, not inherited ones.
        for (int i = m->classInfoOffset(); i < m->classInfoCount(); ++i) {
            if (qstrcmp(m->classInfo(i).name(), "defaultSkin") == 0)
                return QUrl(QString::fromUtf8(m->classInfo(i).value()));
        }
    }
    return {};
}

QHash<QByteArray, QVariant> &StyleSheet::styles()
{
    static QHash<QByteArray, QVariant> map;
    return map;
}

void StyleSheet::setStyle(const QByteArray &styleClass, const QByteArray &property, const QVariant &value)
{
    styles().insert(styleClass + ' ' + property, value);
}

QVariant StyleSheet::style(const QByteArray &styleClass, const QByteArray &property)
{
    return styles().value(styleClass + ' ' + property);
}

} // namespace brenlo
