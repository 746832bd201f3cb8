#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace ledgerwick {

class LocationVO;

/** Serialized values in the encrypted store, and the per-location entries {data, updateTime}. */
class EncryptedLocalStorageHelper
{
public:
    static void setValue(const QString &key, const QVariant &value);
    /** The stored value; invalid when there is none or it cannot be read. */
    static QVariant getValue(const QString &key);
    /** Stores {data: value, updateTime: time or now} under name + "_" + id. */
    static void setValueByNameId(
        const QString &name, const QString &id, const QVariant &value, const QDateTime &time = QDateTime());
    /** The whole entry {data, updateTime}; empty when there is none. */
    static QVariantMap getValueByNameId(const QString &name, const QString &id);
    /** The record with that id from the "locations" entry of id "0", or null (the caller owns it). */
    static LocationVO *getLocationById(const QString &id);

    static QString entryKey(const QString &name, const QString &id) { return name + '_' + id; }
};

} // namespace ledgerwick
