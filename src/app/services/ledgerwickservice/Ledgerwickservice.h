#pragma once

#include "_Super_Ledgerwickservice.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class Model;

/**
 * The legacy back-office service: every call checks the network, takes its Authorization from
 * the encrypted store (for the account URL's own origin, over https only), goes to the account
 * URL with a 120 s time-out, and shows at most one fault
 * toast and one no-network toast per 4 s window. A 401 is reported with AuthErrorMessage; the
 * call is not repeated.
 */
class Ledgerwickservice : public _Super_Ledgerwickservice
{
    Q_OBJECT
public:
    static constexpr double RequestTimeoutSeconds = 120;
    static constexpr double ToastWindowSeconds = 4;

    Ledgerwickservice(Model *model, platform::MessageBus *bus, platform::IDialogs *dialogs, QObject *parent = nullptr);
    ~Ledgerwickservice() override;

    /** Entry 34 sent to the document's own address, without a query. */
    Q_INVOKABLE ledgerwick::AsyncToken *getDocflowDocumentById(const QString &id);
    /** Drops every outstanding call: their responders hear nothing. No toast, no message. */
    Q_INVOKABLE void cancelAll();

    void setDialogs(platform::IDialogs *dialogs) { m_dialogs = dialogs; }

    bool errorAlertVisible() const { return m_errorAlertVisible; }
    bool networkAlertVisible() const { return m_networkAlertVisible; }

    /** The encrypted-store items that carry the token of the sign-in. */
    static constexpr auto AccessTokenKey = "ACCESS_TOKEN";
    static constexpr auto AuthTypeKey = "AUTH_TYPE";

protected:
    void preInitializeService() override;
    /** The network check, the token header, the gateway's address (or a document's) and the time-out. */
    bool prepareCall(HTTPOperation &operation, QStringList &arguments) override;

private:
    bool checkNetwork();
    void configure(HTTPOperation &operation);
    void onFault(const FaultEvent &fault);
    void startToastWindow();
    void hideBusyIndicator();
    static QString orDefault(const QString &value, const QString &fallback)
    {
        return value.isEmpty() ? fallback : value;
    }

    QPointer<Model> m_model;
    platform::MessageBus *m_bus;
    platform::IDialogs *m_dialogs;
    std::function<QString(const char *)> m_resources;
    bool m_errorAlertVisible = false;
    bool m_networkAlertVisible = false;
    quint64 m_toastTimer = 0;
    QString m_documentPath; // a document's own address for the call being sent, else empty
};

} // namespace ledgerwick
