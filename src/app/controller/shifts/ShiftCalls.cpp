/*
 * Builds the back-office requests for a shift and picks the text for a refused decision. The three
 * decisions share decision() for path, method and content type, and withId() for the start of the
 * body; the report is a separate query on another path. The requests are returned set up but not
 * sent, so sending is left to the caller, who gets null when there is no service.
 */
#include "ShiftCalls.h"

#include "app/utils/Localization.h"
#include "brenlo/services/IService.h"

#include <QCborMap>
#include <QUrl>

namespace ledgerwick {

namespace {

const QString Auto = QStringLiteral("Auto");

brenlo::IServiceRequest *decision(
    brenlo::IService *service, const char *action, const QString &locationId, const QCborMap &body)
{
    if (!service)
        return nullptr;
    // The location id becomes one path segment, so it is percent-encoded: a "/" in it turns into
    // "%2F" and cannot split the path.
    return service->createRequest()
        ->url(QStringLiteral("/app.php/api/cash-register/1.0/shift/") + QLatin1String(action) + u'/'
            + QString::fromUtf8(QUrl::toPercentEncoding(locationId)))
        ->method(QStringLiteral("POST"))
        ->contentType(QStringLiteral("application/json"))
        ->data(body)
        ->label(QStringLiteral("shift/") + QLatin1String(action));
}

QCborMap withId(const QString &shiftId)
{
    QCborMap body;
    body.insert(QStringLiteral("shiftId"), ShiftCalls::integer(shiftId));
    return body;
}

} // namespace

QCborValue ShiftCalls::integer(const QString &text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    // Spaces around the number are accepted and leading zeros vanish: " 007 " gives 7. Text such
    // as "12a", or a number beyond 64 bits, comes back as the original, untrimmed text.
    return ok ? QCborValue(n) : QCborValue(text);
}

brenlo::IServiceRequest *ShiftCalls::report(
    brenlo::IService *service, const QString &locationId, const QString &shiftId)
{
    if (!service)
        return nullptr;
    QCborMap query;
    query.insert(QStringLiteral("locationId"), locationId);
    // Here the id goes as plain text in the query; only the JSON bodies use integer().
    query.insert(QStringLiteral("shiftId"), shiftId);
    query.insert(QStringLiteral("method"), QStringLiteral("shiftReport"));
    return service->createRequest()
        ->url(QStringLiteral("/rest/i49.php"))
        ->urlParams(query)
        ->label(QStringLiteral("shiftReport"));
}

brenlo::IServiceRequest *ShiftCalls::accept(brenlo::IService *service, const QString &locationId,
    const QString &shiftId, const QString &shift, const QString &shiftDate)
{
    QCborMap body = withId(shiftId);
    // The comparison is exact and case-sensitive. For "Auto" the key is left out altogether, not
    // sent as null.
    if (shift != Auto)
        body.insert(QStringLiteral("shift"), integer(shift));
    if (shiftDate != Auto)
        body.insert(QStringLiteral("shiftDate"), shiftDate);
    return decision(service, "accept", locationId, body);
}

brenlo::IServiceRequest *ShiftCalls::reject(
    brenlo::IService *service, const QString &locationId, const QString &shiftId, const QCborValue &comment)
{
    QCborMap body = withId(shiftId);
    // The key is present in every rejection: a comment that is not a string becomes JSON null,
    // while an empty string is sent as it is.
    body.insert(QStringLiteral("rejectComment"), comment.isString() ? comment : QCborValue(QCborValue::Null));
    return decision(service, "reject", locationId, body);
}

brenlo::IServiceRequest *ShiftCalls::undo(brenlo::IService *service, const QString &locationId, const QString &shiftId)
{
    return decision(service, "undo", locationId, withId(shiftId));
}

QString ShiftCalls::refusalText(const QCborValue &error)
{
    // An error that is not a map reads as an empty one, so it ends in the localized text like a
    // missing message.
    const QCborValue message = error.toMap().value(QStringLiteral("message"));
    const QString text = message.isString() ? message.toString() : QString();
    if (text.isEmpty() || text == QLatin1String(NotAccepted))
        return Localization::text("shift_was_not_accepted");
    return text;
}

} // namespace ledgerwick
