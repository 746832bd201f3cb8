#pragma once

#include <QObject>
#include <QString>

namespace ledgerwick {

/** A failed call: its fault code, the HTTP status (0 when there is none) and the reply's body text. */
struct FaultEvent
{
    Q_GADGET
    Q_PROPERTY(QString faultCode MEMBER faultCode)
    Q_PROPERTY(QString faultString MEMBER faultString)
    Q_PROPERTY(int statusCode MEMBER statusCode)
    Q_PROPERTY(QString text MEMBER text)
public:
    /** A reply of a JSON entry that is no JSON. */
    static constexpr auto CouldNotDecode = "Client.CouldNotDecode";
    /** The back office answered with an HTTP error status. */
    static constexpr auto RequestFailed = "Server.Error.Request";
    /** No answer arrived: the connection failed or broke. */
    static constexpr auto MessageSendFailed = "Client.Error.MessageSend";
    /** No answer within the entry's time-out. */
    static constexpr auto RequestTimeout = "Client.Error.RequestTimeout";

    QString faultCode;
    QString faultString;
    int statusCode = 0;
    QString text;
};

} // namespace ledgerwick
