#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrlQuery>

#include <functional>

#include <QNetworkAccessManager>

namespace platform {

/**
 * A client of the analytics service's measurement protocol (version 1): each hit is a form
 * posted to the collector over TLS under the property id, with the installation's random client
 * id (kept in the encrypted store) and the app's and device's information. Hits beyond the rate
 * limit are dropped; a logging client prints its hits to the debug log and sends none.
 */
class MeasurementClient : public QObject
{
    Q_OBJECT
public:
    /** A burst of this many hits may go at once; afterwards one more per RefillSeconds. */
    static constexpr int BurstSize = 20;
    static constexpr double RefillSeconds = 2.0;
    /** The encrypted-store item with the installation's client id. */
    static constexpr auto ClientIdKey = "analyticsClientId";

    MeasurementClient(const QString &propertyId, const QString &collectorUrl, bool logOnly, QObject *parent = nullptr);

    /** The HTTP client the hits go out on. */
    void setNetwork(QNetworkAccessManager *network) { m_network = network; }
    /** The clock of the rate limit (milliseconds); the wall clock unless a test sets one. */
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    QString propertyId() const { return m_propertyId; }
    QString clientId() const { return m_clientId; }
    bool logOnly() const { return m_logOnly; }
    /** False when the collector is no https address: nothing is sent then. */
    bool canSend() const;

    /** Sends one hit of type `type` ("screenview", "event", "exception") with its own fields. */
    bool send(const QString &type, const QList<QPair<QString, QString>> &fields);
    /** The hits sent or printed so far, in order. */
    int hitCount() const { return m_hits; }

    /** The hit's whole form, as it goes out. */
    QUrlQuery hitForm(const QString &type, const QList<QPair<QString, QString>> &fields) const;

signals:
    /** A hit left (or, logging only, was printed). */
    void hitSent(const QUrlQuery &form);

private:
    bool takeToken();
    static QString loadClientId();

    QString m_propertyId;
    QString m_collectorUrl;
    bool m_logOnly;
    QString m_clientId;
    QList<QPair<QString, QString>> m_common;
    QPointer<QNetworkAccessManager> m_network;
    std::function<qint64()> m_clock;
    double m_tokens = BurstSize;
    qint64 m_lastRefill = -1;
    int m_hits = 0;
};

} // namespace platform
