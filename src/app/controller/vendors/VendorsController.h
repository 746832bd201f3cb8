#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;

namespace brenlo {
class AsyncCollection;
class ServiceRequest;
} // namespace brenlo

namespace ledgerwick {

class AuthController;
class Model;

/**
 * The selected location's vendor lists, one per document type id ("1" merchandise, "2" fuel,
 * "3" expenses, "4" lottery), and the merchandise vendors' id-to-name index. It loads them again
 * a frame after a completed sign-in or a change of location. Its requests go straight out, not
 * through the request service's queue: a 401 or a lost connection is a plain failure and leaves
 * the list empty, which the next `loadVendors(true)` asks for again.
 */
class VendorsController : public QObject
{
    Q_OBJECT
public:
    static inline const QString LOAD_VENDORS_OPERATION = QStringLiteral("loadVendorsOperation");

    VendorsController(Model *model, AuthController *auth, QObject *parent = nullptr);
    ~VendorsController() override;

    /** The client the requests go out on (the context's); null takes the factory's shared one. */
    void setNetwork(QNetworkAccessManager *network);

    /** The vendors of a type ("" is "1"), or null while that type was not asked for since the last reload. */
    Q_INVOKABLE brenlo::AsyncCollection *getCurrentLocationVendors(const QString &type = QString()) const;
    /** The merchandise vendor's name, or a null text for an id the index does not hold. */
    Q_INVOKABLE QString getMerchandiseVendorName(const QString &id) const;
    /**
     * Loads every type (cancelling the loads in flight), or with `emptyOnly` the types missing or
     * empty, and nothing while a load is in flight. Nothing without a location, account URL or token.
     */
    Q_INVOKABLE void loadVendors(bool emptyOnly = false);

    /** Vendor requests not yet complete. */
    int requestsInFlight() const;

signals:
    /** A collection was replaced or the names index was rebuilt. */
    void change();

private:
    void scheduleReload();
    void request(const QString &type, const QString &locationId, const QString &token);
    void rebuildNames(brenlo::AsyncCollection *merchandise);

    QPointer<Model> m_model;
    QPointer<AuthController> m_auth;
    QPointer<QNetworkAccessManager> m_network;
    QHash<QString, QPointer<brenlo::AsyncCollection>> m_collections;
    QHash<QString, QString> m_names;
    QList<QPointer<brenlo::ServiceRequest>> m_inFlight;
    bool m_reloadQueued = false;
};

} // namespace ledgerwick
