/*
 * Puts the account's rules around each call of the generated-style service base. A call method of
 * the base leads to prepareCall(), which checks the network, fills the shared HTTPOperation with
 * address, token header and time-out, and then swaps in default arguments or a document-flow
 * address. Failed calls come back through onFault(), which shows a toast and reports a 401 on the
 * message bus. Both kinds of toast are held back by flags that one common timer clears. The bus,
 * the dialogs and the model may each be null, and the steps that need them are then skipped or use
 * an empty account URL.
 */
#include "Ledgerwickservice.h"

#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/utils/DeviceUtil.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/NetworkInfoHelper.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"
#include "platform/ticker/FrameTicker.h"

#include <QHash>
#include <QUrl>

namespace ledgerwick {

namespace {

// The "Localisation" texts; without a loaded translation the English ones.
QString localised(const char *key)
{
    // qtTrId() gives back the id itself when no translation is loaded, so equality with the key
    // means "not translated".
    const QString text = qtTrId(key);
    if (text != QLatin1String(key))
        return text;
    static const QHash<QString, QString> english = {
        {QStringLiteral("check_internet_connection"), QStringLiteral("Please check your internet connection.")},
        {QStringLiteral("application_can_not_detect_connection"),
            QStringLiteral("The application cannot detect an internet connection.")},
        {QStringLiteral("error_loading_data"), QStringLiteral("Error loading data.")},
        {QStringLiteral("error_loading_data_try_again"), QStringLiteral("Error loading data. Please try again.")},
    };
    // A key missing from the table as well comes out as the key itself, never as an empty toast.
    return english.value(QLatin1String(key), text);
}

} // namespace

// The hook has to run here because it fills m_resources; calling that std::function while empty
// would throw at the first toast.
Ledgerwickservice::Ledgerwickservice(
    Model *model, platform::MessageBus *bus, platform::IDialogs *dialogs, QObject *parent)
    : _Super_Ledgerwickservice(parent), m_model(model), m_bus(bus), m_dialogs(dialogs)
{
    // The base's constructor ran only its own hook.
    preInitializeService();
}

// The pending callback writes to members of this object, so it is cancelled before they go.
Ledgerwickservice::~Ledgerwickservice()
{
    if (m_toastTimer)
        platform::FrameTicker::instance().cancel(m_toastTimer);
}

void Ledgerwickservice::preInitializeService()
{
    _Super_Ledgerwickservice::preInitializeService();
    m_resources = localised;
}

// Runs inside send(), so changes to `operation` and `arguments` apply to the call about to leave.
// Order matters: configure() sets the gateway address, which the document-flow step may then
// overwrite.
bool Ledgerwickservice::prepareCall(HTTPOperation &operation, QStringList &arguments)
{
    // The app has no route for deleting document pages: that entry goes out as the table has it.
    if (operation.name() == QLatin1String("deleteDocflowDocumentPage"))
        return true;
    if (!checkNetwork()) {
        // checkNetwork() hides the indicator only when it also shows its toast. Calls refused
        // later in the same window rely on this line to hide it.
        hideBusyIndicator();
        return false;
    }
    configure(operation);
    // An empty shift or order id is sent as the gateway's "any".
    struct Default
    {
        const char *operation;
        int argument;
        const char *value;
    };
    // The number is a zero-based index into the entry's argument names. In dailyStoreSales, index
    // 3 is shiftNumber, after method, locationId and date, so an empty shift goes out as "1".
    static constexpr Default defaults[]
        = {{"dailyFuelSales", 3, "0"}, {"dailyStoreSales", 3, "1"}, {"getFuelOrder", 2, "-1"}};
    for (const Default &d : defaults)
        if (operation.name() == QLatin1String(d.operation) && d.argument < arguments.size())
            arguments[d.argument] = orDefault(arguments[d.argument], QString::fromLatin1(d.value));
    // The document-flow entries have addresses of their own on the account's host.
    static const QHash<QString, QString> documentFlow {
        {QStringLiteral("getDocflowInvoicesList"), QStringLiteral("/app.php/docflow/documents")},
        {QStringLiteral("getDocflowDocumentsMonth"), QStringLiteral("/app.php/docflow/documents/month")},
        {QStringLiteral("getDocflowDocument"), QStringLiteral("/app.php/docflow/documents/month")},
        {QStringLiteral("getDocflowDocumentVendors"), QStringLiteral("/app.php/docflow/vendors?scanner=true")},
        {QStringLiteral("getDocflowDocumentExpencesCategories"),
            QStringLiteral("/app.php/docflow/expenses_categories?scanner=true")},
    };
    // A path set by getDocflowDocumentById() wins over the table. Other operations find nothing
    // here, get an empty path and keep the gateway address.
    const QString path = m_documentPath.isEmpty() ? documentFlow.value(operation.name()) : m_documentPath;
    if (!path.isEmpty())
        operation.setUrl((m_model ? m_model->accountUrl() : QString()) + path);
    return true;
}

// The flag limits only the toast, not the check: during the window a call without network is still
// refused, just silently.
bool Ledgerwickservice::checkNetwork()
{
    if (!NetworkInfoHelper::networkAvailable() && !m_networkAlertVisible) {
        m_networkAlertVisible = true;
        if (m_dialogs) {
            if (DeviceUtil::isiOS())
                m_dialogs->toast(m_resources("check_internet_connection"));
            else
                m_dialogs->toast(
                    m_resources("application_can_not_detect_connection"), platform::IDialogs::Duration::Long);
        }
        hideBusyIndicator();
        startToastWindow();
    }
    return NetworkInfoHelper::networkAvailable();
}

// Operations are reused between calls, so everything is written afresh each time and a new token
// or account URL takes effect with the next call.
void Ledgerwickservice::configure(HTTPOperation &operation)
{
    const QVariant token = EncryptedLocalStorageHelper::getValue(QString::fromLatin1(AccessTokenKey));
    const QVariant type = EncryptedLocalStorageHelper::getValue(QString::fromLatin1(AuthTypeKey));
    // The match is exact: token "abc" gives `Bearer abc` for type "bearer", and `OAuth
    // access_token="abc"` for any other or missing type.
    const bool bearer = type.isValid() && type.toString() == QLatin1String("bearer");
    QList<QPair<QByteArray, QByteArray>> headers;
    if (token.isValid()) {
        const QByteArray value = token.toString().toUtf8();
        headers.append({"Authorization", bearer ? "Bearer " + value : "OAuth access_token=\"" + value + '"'});
    }
    const QString accountUrl = m_model ? m_model->accountUrl() : QString();
    // Set even when empty, so that a token since removed from the store does not stay on the
    // operation.
    operation.setHeaders(headers);
    // The header is the account's own: it goes to the account URL's scheme, host and port alone.
    operation.setAuthorizationOrigin(accountUrl);
    operation.setUrl(accountUrl + QStringLiteral("/rest/i49.php"));
    operation.setRequestTimeout(RequestTimeoutSeconds);
    if (!operation.hasFaultHandler())
        operation.setFaultHandler([this](const FaultEvent &f) { onFault(f); });
}

// The 401 test stands outside the toast condition: two 401 faults in one window give one toast but
// two AuthErrorMessages. Undecodable replies raise no toast.
void Ledgerwickservice::onFault(const FaultEvent &fault)
{
    if (!m_errorAlertVisible && fault.faultCode != QLatin1String(FaultEvent::CouldNotDecode)) {
        if (m_dialogs)
            m_dialogs->toast(m_resources(DeviceUtil::isiOS() ? "error_loading_data" : "error_loading_data_try_again"),
                platform::IDialogs::Duration::Long);
        hideBusyIndicator();
        m_errorAlertVisible = true;
        startToastWindow();
    }
    if (fault.statusCode == 401 && m_bus)
        m_bus->dispatch(AuthErrorMessage());
}

// The first toast fixes the window's end for both flags. With a network toast at 0 s and a fault
// toast at 3 s, both flags clear at 4 s.
void Ledgerwickservice::startToastWindow()
{
    if (m_toastTimer)
        return;
    m_toastTimer = platform::FrameTicker::instance().callAfterSeconds(
        ToastWindowSeconds,
        [this] {
            // Zero means no timer is running; without this reset no later window could start.
            m_toastTimer = 0;
            m_networkAlertVisible = false;
            m_errorAlertVisible = false;
        },
        this);
}

void Ledgerwickservice::hideBusyIndicator()
{
    if (m_bus)
        m_bus->dispatch(HideBusyIndicatorMessage());
}

// getDocflowDocument() takes no id, so the path travels to prepareCall() through m_documentPath.
// It must be cleared straight after, or the next call of another operation would go to this
// document. An id of "7/2" becomes "7%2F2". Null when the call was refused.
AsyncToken *Ledgerwickservice::getDocflowDocumentById(const QString &id)
{
    // The id is one path segment: a "/" or "?" in it must not change the address.
    m_documentPath = QStringLiteral("/app.php/docflow/documents/") + QString::fromLatin1(QUrl::toPercentEncoding(id));
    AsyncToken *token = getDocflowDocument();
    m_documentPath.clear();
    return token;
}

void Ledgerwickservice::cancelAll()
{
    for (const QString &name : operationNames())
        cancelOperation(name);
}

} // namespace ledgerwick
