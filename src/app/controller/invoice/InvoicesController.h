#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtNumeric>
#include <QtQml/qqmlregistration.h>

#include "InvoiceItemModel.h"
#include "InvoiceModel.h"
#include "brenlo/model/async/OperationToken.h"

namespace brenlo {
class IService;
class IServiceRequest;
} // namespace brenlo

namespace platform {
class ListCollection;
}

namespace ledgerwick {

class AuthController;
class Model;
class ServiceConfig;
class VendorsController;

/**
 * The location's pending purchase invoices and every call of the inventory service on the EDI
 * host: the list, an invoice's lines with the vendor's item numbers and other charges, the
 * duplicate check, the upload, accept and reject. No call shows a message: outcomes go through
 * the tokens and the list's state.
 */
class InvoicesController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application context")
    Q_PROPERTY(platform::ListCollection *pendingInvoices READ pendingInvoices CONSTANT)
    Q_PROPERTY(double numPendingInvoices READ numPendingInvoices NOTIFY numPendingInvoicesChanged)
public:
    static inline const QString LOAD_PENDING_INVOICES = QStringLiteral("loadPendingInvoicesGroup");
    static inline const QString LOAD_PENDING_INVOICE_DETAILS = QStringLiteral("loadPendingInvoiceDetailsGroup");
    static inline const QString SAVE_INVOICE = QStringLiteral("saveInvoiceGroup");
    static inline const QString ACCEPT_REJECT_INVOICE = QStringLiteral("acceptRejectInvoiceGroup");
    static inline const QString SoapPath = QStringLiteral("/soap/InventoryService.php");
    static inline const QString VinsPath = QStringLiteral("/reports/Store/InvoiceForm/ajax.actions.php");
    static inline const QString OtherChargesPath = QStringLiteral("/app.php/purchases/store_invoice/");
    static inline const QString ReportPath = QStringLiteral("/reports/Store/Invoice/InvoiceEDIReport.php");
    static inline const QString Uncompleted = QStringLiteral("Form is uncompleted");
    static inline const QString UnknownError = QStringLiteral("Unknown error");

    InvoicesController(brenlo::IService *service, ServiceConfig *config, Model *model, AuthController *auth,
        VendorsController *vendors, QObject *parent = nullptr);

    /** InvoiceModel elements, in reply order. */
    platform::ListCollection *pendingInvoices() const { return m_pending; }
    QList<InvoiceModel *> pendingList() const;
    /** NaN before the first load has finished and after a failed one. */
    double numPendingInvoices() const { return m_numPending; }
    /**
     * Keeps `invoice`, one of the pending lists, for `holder` (a card showing it) past the reloads
     * that replace its list, until the holder holds another or none, or is destroyed. A replaced
     * list's invoices that nothing holds are freed.
     */
    void hold(QObject *holder, InvoiceModel *invoice);

    Q_INVOKABLE void loadPendingInvoices();
    /** When the group's last load finished; invalid while one is under way. */
    Q_INVOKABLE QDateTime getOperationLastRefresh(const QString &group) const;
    Q_INVOKABLE void loadInvoiceDetails(ledgerwick::InvoiceModel *invoice);
    Q_INVOKABLE brenlo::OperationToken *loadVinCosts(const QString &vendorId);
    Q_INVOKABLE void setInvoiceItemVins(ledgerwick::InvoiceItemModel *line, const QString &vendorId);
    Q_INVOKABLE void removeItemFromInvoice(ledgerwick::InvoiceItemModel *line, ledgerwick::InvoiceModel *invoice);
    Q_INVOKABLE brenlo::OperationToken *checkInvoiceForExisting(ledgerwick::InvoiceModel *invoice);
    Q_INVOKABLE brenlo::OperationToken *saveInvoice(ledgerwick::InvoiceModel *invoice);
    Q_INVOKABLE brenlo::OperationToken *acceptInvoice(ledgerwick::InvoiceModel *invoice);
    Q_INVOKABLE brenlo::OperationToken *rejectInvoice(ledgerwick::InvoiceModel *invoice);

    /** The offers of a vendor for a UPC in the index (InvoiceItemVinVO records). */
    QVariantList vinsFor(const QString &vendorId, const QString &upc) const;
    bool hasVinEntry(const QString &vendorId) const { return m_vins.contains(vendorId); }

signals:
    void numPendingInvoicesChanged();
    void refreshTimesChange();

private:
    QString stationId() const;
    QString ediUrl() const;
    void setRefreshTime(const QString &group, const QDateTime &at);
    void setPending(const QList<InvoiceModel *> &list, double count);
    /** Frees one of this controller's invoices once it is neither listed nor held. */
    void freeIfUnused(InvoiceModel *invoice);
    void scheduleReload();
    /** A call of the inventory service: the envelope POSTed to the EDI host, the reply kept as text. */
    brenlo::IServiceRequest *soapRequest(const QString &body, const QString &group, const QString &operation);
    void loadOtherCharges(InvoiceModel *invoice);
    brenlo::OperationToken *acceptOrReject(InvoiceModel *invoice, const QString &action);

    brenlo::IService *m_service;
    QPointer<ServiceConfig> m_config;
    QPointer<Model> m_model;
    QPointer<AuthController> m_auth;
    QPointer<VendorsController> m_vendors;
    platform::ListCollection *m_pending;
    // holder → the invoice it keeps (null once it let go; the entry stays with its destroyed hook)
    QHash<QObject *, QPointer<InvoiceModel>> m_holds;
    double m_numPending = qQNaN();
    QHash<QString, QDateTime> m_refreshTimes;
    // vendor → upc → offers, each a record owned by this controller
    QHash<QString, QHash<QString, QVariantList>> m_vins;
    // Counts the clearings of m_vins, so a load tells whether its entry is still the one it made.
    int m_vinsEpoch = 0;
    bool m_reloadAsked = false;
};

} // namespace ledgerwick
