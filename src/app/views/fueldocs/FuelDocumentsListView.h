#pragma once

#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QCborArray>
#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace platform {
class ListCollection;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class Ledgerwickservice;
class Model;

/** What one fuel documents list differs in. */
struct FuelDocumentsKind
{
    QString viewName;
    QString titleKey; // a "Localisation" key, or empty for `fixedTitle`
    QString fixedTitle;
    QString operation; // the legacy service's call
    QString method; // its `method` value
    QString root; // the reply's member holding the records
    bool rootIsObject; // the records are that object's member values (else an array)
    QString sortKey; // ascending by its text
    QString cacheName;
    QString busyKey; // the busy status text's key, or empty
    bool showOnActivation; // else once when wired
    int rowHeight; // authored pixels

    static const FuelDocumentsKind *find(const QString &viewName);
};

/**
 * A read-only list of the selected location's fuel documents: the copy cached for the location
 * shows at once and no call is made; the back office is asked only when nothing is cached or on
 * refresh. Every reply is stored under the location asked for, also after the screen has gone or
 * when another location is selected by then; it is shown only while that location is selected.
 * Records are the reply's JSON objects, stably sorted by the text of the kind's key.
 */
class FuelDocumentsListView : public QQuickItem, public IExtendedView, public INavigatorView, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the fuel documents lists")
    Q_INTERFACES(ledgerwick::IExtendedView)
    Q_PROPERTY(QString backButtonTitle READ backButtonTitle CONSTANT)
    Q_PROPERTY(bool hideListButton READ hideListButton CONSTANT)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(QDateTime refreshed READ refreshed NOTIFY refreshedChanged)
    Q_PROPERTY(platform::ListCollection *rows READ rows CONSTANT)
    Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(int pendingLoads READ pendingLoads NOTIFY pendingLoadsChanged)
public:
    ~FuelDocumentsListView() override;

    const FuelDocumentsKind &kind() const { return m_kind; }
    QString backButtonTitle() const override;
    bool hideListButton() const override { return false; }
    QString statusText() const override;
    QDateTime refreshed() const override { return m_refreshed; }
    platform::ListCollection *rows() const { return m_rows; }
    int rowHeight() const { return m_kind.rowHeight; }
    int pendingLoads() const { return m_pendingLoads; }

    /** The records of a reply body, sorted; none when it is not JSON or its root is missing or of another kind. */
    static std::optional<QCborArray> readReply(const FuelDocumentsKind &kind, const QString &body);

    void setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus);
    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;
    void viewActivated() override;

    /** The cached copy for the selected location, else a load. */
    Q_INVOKABLE void viewActivateHandler();
    /** Asks the back office for the selected location's list. */
    Q_INVOKABLE void loadData();

signals:
    void refreshedChanged();
    void pendingLoadsChanged();

protected:
    FuelDocumentsListView(const QString &viewName, QQuickItem *parent);
    void componentComplete() override;

private:
    QString selectedLocationId() const;
    void show(const QCborArray &records, const QDateTime &time);
    void loadEnded(const QString &locationId, const std::optional<QCborArray> &records, const QDateTime &time);

    FuelDocumentsKind m_kind;
    QPointer<Model> m_model;
    QPointer<Ledgerwickservice> m_service;
    platform::MessageBus *m_bus = nullptr;
    platform::ListCollection *m_rows;
    QDateTime m_refreshed;
    int m_pendingLoads = 0;
};

} // namespace ledgerwick
