/*
 * Turns shift records, from a server reply or from the encrypted local store, into ShiftVO objects
 * and picks the rows for a toggled status. Mapping and reading both set the location id by hand,
 * since it is not among the stored fields. Writing and reading walk the same field table, so a
 * field added there is both saved and restored. The row filters keep the order they are given, so
 * a list has to go through newestFirst before the capped summary can show the latest shifts.
 */
#include "ShiftList.h"

#include "app/model/ShiftStatus.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/services/IService.h"

#include <QCborArray>
#include <QCborMap>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <limits>

namespace ledgerwick {

namespace {

// The seven fields a stored shift keeps; derived texts are built again after reading.
const char *const StoredFields[] = {"crShiftNumber", "id", "status", "dateFrom", "dateTo", "Shift", "Date_"};

ShiftVO *mapOne(const QCborMap &object, const QString &locationId, QObject *parent)
{
    auto *shift = brenlo::ObjectMapper::map<ShiftVO>(QCborValue(object), false, parent);
    if (!shift)
        return nullptr;
    // The reply's key "Date" differs from the property name `Date_`, so it is copied by hand. A
    // missing or null value leaves the property as the mapper left it.
    const QCborValue date = object.value(QStringLiteral("Date"));
    if (!date.isUndefined() && !date.isNull())
        shift->setDate_(date.isString() ? date.toString() : date.toVariant().toString());
    shift->setLocationId(locationId);
    return shift;
}

} // namespace

QList<ShiftVO *> ShiftList::map(const QCborValue &data, const QString &locationId, QObject *parent)
{
    QList<ShiftVO *> out;
    auto take = [&](const QCborValue &v) {
        // An element that is no shift object is left out; the shifts after it still count.
        if (!v.isMap())
            return;
        // A record the mapper rejects comes back null and is dropped here, so the list holds no
        // null pointers for later loops to trip over.
        if (ShiftVO *s = mapOne(v.toMap(), locationId, parent))
            out.append(s);
    };
    if (data.isArray()) {
        for (const QCborValue &v : data.toArray())
            take(v);
    } else if (data.isMap()) {
        for (auto it = data.toMap().cbegin(); it != data.toMap().cend(); ++it)
            take(it.value());
    }
    return out;
}

ShiftList::Cached ShiftList::read(const QString &locationId, QObject *parent)
{
    Cached c;
    const QVariantMap entry = EncryptedLocalStorageHelper::getValueByNameId(QString::fromLatin1(CacheName), locationId);
    if (entry.isEmpty())
        return c;
    const QVariant data = entry.value(QStringLiteral("data"));
    if (data.metaType().id() != QMetaType::QVariantList)
        return c;
    // Set only once the entry is known to hold a list: a stored empty list counts as found, which
    // sets it apart from a location with no entry.
    c.found = true;
    c.updateTime = entry.value(QStringLiteral("updateTime")).toDateTime();
    for (const QVariant &v : data.toList()) {
        if (v.metaType().id() != QMetaType::QVariantMap)
            continue;
        const QVariantMap m = v.toMap();
        auto *s = new ShiftVO(parent);
        // Each name serves as map key and as property name. A key absent from the entry leaves
        // that property at its initial value.
        for (const char *f : StoredFields)
            if (m.contains(QLatin1String(f)))
                s->setProperty(f, m.value(QLatin1String(f)).toString());
        s->setLocationId(locationId);
        c.shifts.append(s);
    }
    return c;
}

void ShiftList::write(const QString &locationId, const QList<ShiftVO *> &shifts, const QDateTime &time)
{
    QVariantList data;
    data.reserve(shifts.size());
    for (const ShiftVO *s : shifts) {
        QVariantMap m;
        for (const char *f : StoredFields) {
            const QString v = s->property(f).toString();
            // A null text gets no key, so read leaves that field alone; an empty but non-null text
            // is stored.
            if (!v.isNull())
                m.insert(QLatin1String(f), v);
        }
        data.append(m);
    }
    EncryptedLocalStorageHelper::setValueByNameId(QString::fromLatin1(CacheName), locationId, data, time);
}

QList<ShiftVO *> ShiftList::newestFirst(QList<ShiftVO *> shifts)
{
    // Read each start once: parsing dates inside the comparison would cost n log n parses.
    QList<QPair<qint64, ShiftVO *>> keyed;
    keyed.reserve(shifts.size());
    for (ShiftVO *s : shifts) {
        const QDateTime d = s->startDate();
        // A shift without a valid start gets the lowest possible key and so ends up last: starts
        // 1000, invalid, 2000 come out as 2000, 1000, invalid.
        keyed.append({d.isValid() ? d.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(), s});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // The parameter is a copy, so the caller's own list keeps its order.
    for (qsizetype i = 0; i < keyed.size(); ++i)
        shifts[i] = keyed[i].second;
    return shifts;
}

QString ShiftList::pendingLabel()
{
    return Localization::text("pending");
}

QString ShiftList::acceptedLabel()
{
    return Localization::text("accepted");
}

QString ShiftList::statusOf(const QString &toggleLabel)
{
    if (toggleLabel == pendingLabel())
        return ShiftStatus::PENDING;
    if (toggleLabel == acceptedLabel())
        return ShiftStatus::ACCEPTED;
    return QString();
}

QList<ShiftVO *> ShiftList::summaryRows(const QList<ShiftVO *> &shifts, const QString &toggleLabel)
{
    QList<ShiftVO *> rows = allRows(shifts, toggleLabel);
    // Six matching shifts are cut to the first four; three stay three, since resizing without this
    // test would pad the list with null pointers.
    if (rows.size() > SummaryCap)
        rows.resize(SummaryCap);
    return rows;
}

QList<ShiftVO *> ShiftList::allRows(const QList<ShiftVO *> &shifts, const QString &toggleLabel)
{
    const QString wanted = statusOf(toggleLabel);
    QList<ShiftVO *> rows;
    // Without this exit an unknown caption would match shifts whose status is empty.
    if (wanted.isEmpty())
        return rows;
    for (ShiftVO *s : shifts)
        if (s->status() == wanted)
            rows.append(s);
    return rows;
}

QString ShiftList::nextToggle(const QString &toggleLabel)
{
    return toggleLabel == pendingLabel() ? acceptedLabel() : pendingLabel();
}

brenlo::IServiceRequest *ShiftList::request(brenlo::IService *service, const QString &locationId,
    std::function<void(const QCborValue &)> result, std::function<void()> failed, std::function<void()> ended)
{
    if (!service)
        return nullptr;
    QCborMap query;
    query.insert(QStringLiteral("sort"), QStringLiteral("date"));
    brenlo::IServiceRequest *r = service->createRequest();
    // Encoding keeps the id within one path segment: "12/3" becomes "12%2F3".
    r->url(QStringLiteral("/app.php/api/cash-register/1.0/shift/list/")
         + QString::fromUtf8(QUrl::toPercentEncoding(locationId)))
        ->urlParams(query)
        ->label(QStringLiteral("shift/list"));
    if (result)
        r->onResult(std::move(result));
    // Only a callable that was given is wrapped, because calling an empty std::function throws.
    if (failed)
        r->onError([failed](const QCborValue &) { failed(); });
    if (ended)
        r->onComplete([ended](brenlo::IServiceRequest *) { ended(); });
    return r;
}

} // namespace ledgerwick
