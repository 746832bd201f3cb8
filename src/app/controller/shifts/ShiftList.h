#pragma once

#include "app/valueObjects/ShiftVO.h"

#include <QCborValue>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace brenlo {
class IService;
class IServiceRequest;
} // namespace brenlo

namespace ledgerwick {

/**
 * A location's cash-register shifts as both shift screens load, store and filter them. The list
 * is kept per location in the encrypted store under "shifts" as {data, updateTime}, data being
 * the seven stored fields of each shift in the order its writer held them.
 */
class ShiftList
{
public:
    static constexpr auto CacheName = "shifts";
    /** The summary card shows at most this many shifts of one status. */
    static constexpr int SummaryCap = 4;

    /**
     * Records of a list reply (an array of shift objects, or an object whose values are): an
     * element that is no object is skipped. Each record gets `Date_` from "Date" and `locationId`.
     */
    static QList<ShiftVO *> map(const QCborValue &data, const QString &locationId, QObject *parent);

    struct Cached
    {
        bool found = false;
        QList<ShiftVO *> shifts;
        QDateTime updateTime;
    };
    /** The stored list of the location; `found` false when there is none. */
    static Cached read(const QString &locationId, QObject *parent);
    /** Stores the list under the location, with the time of writing. */
    static void write(const QString &locationId, const QList<ShiftVO *> &shifts,
        const QDateTime &time = QDateTime::currentDateTime());

    /** A copy sorted by start, newest first; equal starts keep their order. */
    static QList<ShiftVO *> newestFirst(QList<ShiftVO *> shifts);

    /** The status the toggle's caption picks ("pending" text -> "0", "accepted" text -> "1"), else empty. */
    static QString statusOf(const QString &toggleLabel);
    /** The summary card's rows: the first SummaryCap shifts of the toggled status, in list order. */
    static QList<ShiftVO *> summaryRows(const QList<ShiftVO *> &shifts, const QString &toggleLabel);
    /** The full list's rows: every shift of the toggled status, in list order. */
    static QList<ShiftVO *> allRows(const QList<ShiftVO *> &shifts, const QString &toggleLabel);
    /** The caption after a press: "pending" -> "accepted", anything else -> "pending". */
    static QString nextToggle(const QString &toggleLabel);
    static QString pendingLabel();
    static QString acceptedLabel();

    /**
     * Sends the list call for the location through the request service. `result` gets the reply's
     * data, `failed` runs on an error; `ended` runs after either, and after a cancellation.
     */
    static brenlo::IServiceRequest *request(brenlo::IService *service, const QString &locationId,
        std::function<void(const QCborValue &)> result, std::function<void()> failed = {},
        std::function<void()> ended = {});
};

} // namespace ledgerwick
