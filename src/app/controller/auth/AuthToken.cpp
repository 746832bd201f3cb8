/*
 * Converts a token to a map and back by walking the properties AuthToken itself declares, so a
 * property added to the class is kept without a change here.
 */
#include "AuthToken.h"

#include <QMetaProperty>

namespace ledgerwick {

QVariantMap AuthToken::toMap() const
{
    QVariantMap m;
    const QMetaObject *mo = metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        m.insert(QString::fromLatin1(mo->property(i).name()), mo->property(i).read(this));
    return m;
}

AuthToken *AuthToken::fromMap(const QVariant &value, QObject *parent)
{
    if (value.metaType().id() != QMetaType::QVariantMap)
        return nullptr;
    const QVariantMap m = value.toMap();
    auto *t = new AuthToken(parent);
    const QMetaObject *mo = t->metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QVariant v = m.value(QString::fromLatin1(p.name()));
        // A missing or unconvertible entry leaves the field's default, such as 0 for expires_in.
        if (v.isValid() && v.canConvert(p.metaType()))
            p.write(t, v);
    }
    return t;
}

} // namespace ledgerwick
