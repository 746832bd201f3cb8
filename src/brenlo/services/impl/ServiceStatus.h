/*
 * Declares a status object in which a single text answers every state query. The four public
 * setters all go through the private setState(), which picks the handler list, calls the living
 * receivers' handlers and signals the change. Entering the state that already holds does nothing,
 * so calling setReady() twice runs the ready handlers once.
 */
#pragma once

#include "brenlo/services/IServiceStatus.h"

#include <QList>
#include <QPointer>

namespace brenlo {

/** The request service's state with one handler list per state. */
class ServiceStatus : public IServiceStatus
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
public:
    static inline const QString OFFLINE = QStringLiteral("offline");
    static inline const QString AUTHORIZING = QStringLiteral("authorizing");
    static inline const QString READY = QStringLiteral("ready");
    // This text differs from the constant's name, and it is what state() and toString() return.
    static inline const QString PROCESSING = QStringLiteral("in progress");

    explicit ServiceStatus(QObject *parent = nullptr);

    QString state() const { return m_state; }
    QString toString() const { return m_state; }

    QString message() const override { return {}; }
    bool isOffline() const override { return m_state == OFFLINE; }
    bool isAuthorizing() const override { return m_state == AUTHORIZING; }
    bool isReady() const override { return m_state == READY; }
    bool isProcessing() const override { return m_state == PROCESSING; }

    ServiceStatus *onOffline(QObject *receiver, Handler handler) override;
    ServiceStatus *onAuthorization(QObject *receiver, Handler handler) override;
    ServiceStatus *onReady(QObject *receiver, Handler handler) override;
    ServiceStatus *onProcessing(QObject *receiver, Handler handler) override;
    ServiceStatus *removeEventHandler(QObject *receiver) override;

    void setOffline() { setState(OFFLINE); }
    void setAuthorizing() { setState(AUTHORIZING); }
    void setReady() { setState(READY); }
    void setProcessing() { setState(PROCESSING); }

signals:
    void stateChanged();

private:
    struct Entry
    {
        // Turns null when the receiver is destroyed. setState() drops such entries before it calls
        // the rest, so a handler never runs for a dead receiver.
        QPointer<QObject> receiver;
        Handler handler;
    };
    void setState(const QString &state);
    QList<Entry> *listFor(const QString &state);

    // A new object is already offline, so setOffline() on it is no change and calls no handler.
    QString m_state = OFFLINE;
    QList<Entry> m_offline, m_authorizing, m_ready, m_processing;
};

} // namespace brenlo
