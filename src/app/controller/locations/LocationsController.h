#pragma once

#include "app/model/LocationModel.h"

#include <QCborMap>
#include <QDateTime>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace brenlo {
class IService;
}
namespace platform {
class ListCollection;
class MessageBus;
} // namespace platform

namespace ledgerwick {

Q_DECLARE_LOGGING_CATEGORY(lcLocations)

class Model;
class UserProfileController;

/**
 * The signed-in user's locations: shown at once from the per-user cache, merged with the user
 * context, the selection chosen when none is, then each location's key-figure summary loaded one
 * at a time, the cache written after each.
 */
class LocationsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(platform::ListCollection *locations READ locations CONSTANT)
    /** Accounts by `screen_id`, companies and divisions by `id`, as the user context sent them. */
    Q_PROPERTY(QVariantMap accounts READ accounts NOTIFY indexesChanged)
    Q_PROPERTY(QVariantMap companies READ companies NOTIFY indexesChanged)
    Q_PROPERTY(QVariantMap divisions READ divisions NOTIFY indexesChanged)
    /** The last refresh of this user's list (its first load when never refreshed). */
    Q_PROPERTY(QDateTime refreshed READ refreshed NOTIFY refreshedChanged)
    Q_PROPERTY(int locationsLoadedCount READ locationsLoadedCount NOTIFY locationsLoadedCountChanged)
    /** The summary chain found nothing left to load and the list is empty. */
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
public:
    static constexpr auto ListFile = "veskmobile/locations";
    static constexpr auto RefreshDateFile = "veskmobile/locations-refresh-date";
    static constexpr auto UserIdFile = "veskmobile/locations-user-id";
    static constexpr auto SelectedFile = "veskmobile/selected-location";
    static constexpr auto Group = "locationsList";

    LocationsController(Model *model, brenlo::IService *service, UserProfileController *profile,
        platform::MessageBus *bus, QObject *parent = nullptr);
    static LocationsController *create(QQmlEngine *, QJSEngine *);

    platform::ListCollection *locations() const { return m_locations; }
    QVariantMap accounts() const;
    QVariantMap companies() const;
    QVariantMap divisions() const;
    QDateTime refreshed() const { return m_refreshed; }
    int locationsLoadedCount() const { return m_loadedCount; }
    bool isEmpty() const { return m_isEmpty; }
    /** The back office's message of the latest failed list; empty when it sent none. */
    QString lastErrorMessage() const { return m_lastErrorMessage; }

    /** Reads the cache, then asks for the user context. */
    Q_INVOKABLE void load();
    /** Marks every location to load again and asks for the user context again. */
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadLocationsList();
    Q_INVOKABLE void loadLocation(ledgerwick::LocationModel *location);

    /** Replaces the list with this user's cached one (empty for another user's or damaged files). */
    void restoreCache();
    /** Processes a user-context reply: merge, selection, the user's names, `loaded`, the summary chain. */
    void applyContext(const QCborValue &data);

    /** The account line of a record: its id, then the account, company and division names found. */
    QString accountInfo(const LocationVO *vo) const;

signals:
    /** (1, "locationsController") after a merged user context, (0, ...) after a failed or empty one. */
    void loaded(int code, const QString &name);
    void indexesChanged();
    void refreshedChanged();
    void locationsLoadedCountChanged();
    void isEmptyChanged();

private:
    void onContextError(const QCborValue &error);
    void merge(const QList<LocationVO *> &stations);
    void select();
    void startChain();
    void countLoaded();
    void writeCache();
    void setRefreshed(const QDateTime &when);
    void setIsEmpty(bool v);
    QString userId() const;

    Model *m_model;
    brenlo::IService *m_service;
    QPointer<UserProfileController> m_profile;
    platform::MessageBus *m_bus;
    platform::ListCollection *m_locations;
    QHash<QString, QCborMap> m_accounts, m_companies, m_divisions;
    QDateTime m_refreshed;
    int m_loadedCount = 0;
    bool m_isEmpty = false;
    QString m_rememberedId;
    QString m_lastErrorMessage;
    // Each record's JSON form, made again only after its summary loaded: the list file is
    // written after every summary, and a long list would otherwise be converted whole each time.
    mutable QHash<const LocationModel *, QByteArray> m_recordJson;
    QPointer<LocationModel> m_chainTarget;
    QMetaObject::Connection m_chainConnection;
};

} // namespace ledgerwick
