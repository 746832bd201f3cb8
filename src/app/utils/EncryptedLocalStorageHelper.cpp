/*
 * Keeps values in the app's encrypted store as serialized bytes, either under a plain key or under
 * a name and id together with an update time. Reads go back through the same serializer, and a
 * missing entry comes out as an empty value. getLocationById() also sorts out who owns the objects
 * that a read creates.
 */
#include "EncryptedLocalStorageHelper.h"

#include "app/valueObjects/LocationVO.h"
#include "platform/collections/ListCollection.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/storage/ObjectSerializer.h"

namespace ledgerwick {

void EncryptedLocalStorageHelper::setValue(const QString &key, const QVariant &value)
{
    platform::EncryptedStore::app().setItem(key, platform::ObjectSerializer::toBytes(value));
}

QVariant EncryptedLocalStorageHelper::getValue(const QString &key)
{
    const auto bytes = platform::EncryptedStore::app().getItem(key);
    if (!bytes)
        return {};
    return platform::ObjectSerializer::fromBytes(*bytes);
}

void EncryptedLocalStorageHelper::setValueByNameId(
    const QString &name, const QString &id, const QVariant &value, const QDateTime &time)
{
    // An invalid time is replaced by the current one, so an entry is stored with a valid update
    // time.
    const QVariantMap entry {{QStringLiteral("data"), value},
        {QStringLiteral("updateTime"), time.isValid() ? time : QDateTime::currentDateTime()}};
    setValue(entryKey(name, id), entry);
}

QVariantMap EncryptedLocalStorageHelper::getValueByNameId(const QString &name, const QString &id)
{
    const QVariant v = getValue(entryKey(name, id));
    // A missing entry or one of another type gives an empty map, so callers can look up "data"
    // without a check.
    return v.metaType().id() == QMetaType::QVariantMap ? v.toMap() : QVariantMap();
}

// Returns the first record with this id, or null; the caller owns it, as it has no parent.
LocationVO *EncryptedLocalStorageHelper::getLocationById(const QString &id)
{
    const QVariant data
        = getValueByNameId(QStringLiteral("locations"), QStringLiteral("0")).value(QStringLiteral("data"));
    QVariantList items;
    QObject *holder = nullptr;
    if (auto *list = qobject_cast<platform::ListCollection *>(data.value<QObject *>())) {
        items = list->source();
        holder = list;
    } else {
        items = data.toList();
    }
    LocationVO *found = nullptr;
    for (const QVariant &v : std::as_const(items)) {
        auto *vo = qobject_cast<LocationVO *>(v.value<QObject *>());
        if (!found && vo && vo->id() == id) {
            found = vo;
            // Detached before the clean-up below, or deleting the list that owns it would delete
            // the result as well.
            found->setParent(nullptr);
        }
    }
    // Everything read but the found record goes; a list owns its records.
    if (holder) {
        delete holder;
    } else {
        for (const QVariant &v : std::as_const(items)) {
            QObject *o = v.value<QObject *>();
            // A record with a parent is left for that parent to delete.
            if (o && o != found && !o->parent())
                delete o;
        }
    }
    return found;
}

} // namespace ledgerwick
