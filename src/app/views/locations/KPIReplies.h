#pragma once

#include "app/services/ledgerwickservice/ResultEvent.h"
#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QObject>
#include <QVariant>

#include <optional>

namespace ledgerwick {

/**
 * The first record of a list reply when it is a T; `needsList`: only when the reply is a JSON
 * array. The record is handed over as it is; its taker reparents it.
 */
template<class T> std::optional<QVariant> kpiRecordReply(const ResultEvent &event, bool needsList)
{
    const QCborValue v = brenlo::Json::parse(event.text.trimmed().toUtf8());
    if (v.isDouble() || v.isInteger() || (needsList && !v.isArray()))
        return std::nullopt;
    // The mapper makes a record of anything; only an object is one.
    const QCborValue first = v.isArray()    ? v.toArray().at(0)
        : v.isMap() && !v.toMap().isEmpty() ? v.toMap().begin().value()
                                            : QCborValue();
    if (!first.isMap())
        return std::nullopt;
    T *record = event.first<T>();
    if (!record)
        return std::nullopt;
    return QVariant::fromValue<QObject *>(record);
}

/**
 * Takes the record an entry's data holds into `slot`, owned by `owner`, in place of the one held.
 * Data that is no T gives false; an unowned object in it is freed.
 */
template<class T> bool adoptKpiRecord(const QVariant &data, T *&slot, QObject *owner)
{
    QObject *o = data.value<QObject *>();
    auto *record = qobject_cast<T *>(o);
    if (!record) {
        if (o && !o->parent())
            delete o;
        return false;
    }
    if (record == slot)
        return true;
    delete slot;
    slot = record;
    slot->setParent(owner);
    return true;
}

} // namespace ledgerwick
