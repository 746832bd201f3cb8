#pragma once

#include "SmartPricebookEvent.h"

#include <QCborValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <QNetworkAccessManager>

namespace brenlo {
class ServiceRequest;
}

namespace ledgerwick {

/**
 * Names an unknown code from the outside UPC database (address from the `upc_lookup_url`
 * setting): one GET of "<address>/api/v1/upc/<code>", made outside the request service so it
 * never carries the back office's token, a cookie or any other credential. Every outcome but a
 * cancel ends in one "result": the proposals found (maybe none), or null data on a failure.
 */
class SmartPricebookController : public QObject
{
    Q_OBJECT
public:
    static inline const QString Group = QStringLiteral("smartPricebookRequest");
    static inline const QString Path = QStringLiteral("/api/v1/upc/");

    explicit SmartPricebookController(QObject *parent = nullptr);
    ~SmartPricebookController() override;

    /** The database's address; without one every lookup fails. */
    void setAddress(const QString &address) { m_address = address; }
    QString address() const { return m_address; }
    /** The manager the lookups go through; the app's shared one when unset. */
    void setNetwork(QNetworkAccessManager *network) { m_network = network; }

    /** Starts a lookup (cancelling one under way); an empty code answers at once with no data. */
    Q_INVOKABLE void load(const QString &upc);
    /** Cancels the lookup under way; it reports nothing. */
    Q_INVOKABLE void reset();
    bool isLoading() const { return !m_request.isNull(); }

    /** The proposals a reply names, each a new SmartPricebookItemVO owned by `parent`; a bad entry ends the list. */
    static QVariantList proposalsOf(const QCborValue &reply, QObject *parent = nullptr);

signals:
    void smartPricebookEvent(const ledgerwick::SmartPricebookEvent &event);

private:
    void report(const QVariant &data);

    QString m_address;
    QPointer<QNetworkAccessManager> m_network;
    QPointer<brenlo::ServiceRequest> m_request;
};

} // namespace ledgerwick
