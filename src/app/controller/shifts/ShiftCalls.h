#pragma once

#include <QCborValue>
#include <QString>

namespace brenlo {
class IService;
class IServiceRequest;
} // namespace brenlo

namespace ledgerwick {

/**
 * The shift report card's back-office calls through the request service: the report on the
 * gateway and the three decisions on the cash-register API. `shiftId` and `shift` go as JSON
 * integers. Each call is made for the location given, never the one selected later.
 */
class ShiftCalls
{
public:
    static constexpr auto NotAccepted = "Shift was not accepted";

    static brenlo::IServiceRequest *report(
        brenlo::IService *service, const QString &locationId, const QString &shiftId);
    /** `shift` and `shiftDate` are sent only when they are not "Auto". */
    static brenlo::IServiceRequest *accept(brenlo::IService *service, const QString &locationId, const QString &shiftId,
        const QString &shift, const QString &shiftDate);
    static brenlo::IServiceRequest *reject(
        brenlo::IService *service, const QString &locationId, const QString &shiftId, const QCborValue &comment);
    static brenlo::IServiceRequest *undo(brenlo::IService *service, const QString &locationId, const QString &shiftId);

    /** A shift id or number as the JSON integer the back office wants; the text when it is none. */
    static QCborValue integer(const QString &text);
    /**
     * The toast of a refused decision: the error's `message`, or the "shift_was_not_accepted"
     * text when there is none, it is empty, or it is the back office's own "Shift was not accepted".
     */
    static QString refusalText(const QCborValue &error);
};

} // namespace ledgerwick
