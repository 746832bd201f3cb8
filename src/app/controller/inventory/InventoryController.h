#pragma once

#include "ILocationCounts.h"
#include "LocationInventoryModel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace ledgerwick {

class AuthController;
class Model;

/**
 * The count tickets of the signed-in user, one model per location, kept in the cache folder across
 * restarts and sign-outs. Changed locations are written every 10 s, at exit, when the app is
 * suspended and when the sign-in status leaves "ok"; an "ok" reads them again, or for another user
 * deletes them.
 */
class InventoryController : public QObject, public ILocationCounts
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr int WRITE_CACHE_TIMEOUT = 10;
    static constexpr auto Folder = "veskmobile/inventory";
    static constexpr auto UserIdFile = "veskmobile/inventory/inventory-user-id";
    static constexpr auto LocationsFolder = "veskmobile/inventory/locations";

    /** Calls `fn` every `ms` milliseconds while `context` lives (a QTimer unless a test gives its own). */
    using RepeatingTimer = std::function<void(int ms, QObject *context, std::function<void()> fn)>;

    InventoryController(Model *model, AuthController *auth, QObject *parent = nullptr, RepeatingTimer timer = {});
    ~InventoryController() override;
    static InventoryController *create(QQmlEngine *, QJSEngine *);

    /** Null for an empty id; else the indexed model, made (empty, not dirty) when missing. */
    Q_INVOKABLE ledgerwick::LocationInventoryModel *getLocationInventoryModel(const QString &locationId);
    /** The selected location's model; null without a selected location. */
    Q_INVOKABLE ledgerwick::LocationInventoryModel *getCurrentLocationInventoryModel();

    /** The sign-in status took `status`; `userId` is the signed-in record's user id. */
    void authStatusChanged(const QString &status, const QString &userId);
    /** Writes every dirty location; one whose write fails stays dirty. */
    void writeDirty();

    QStringList dirtyLocations() const { return m_dirty; }

    /** The entries of a location's model; 0, making none, for a location without one. */
    int countEntries(const QString &locationId) override;
    QMetaObject::Connection onCountsChanged(
        QObject *receiver, std::function<void(const QString &locationId)> changed) override;
    /** The file of a location: a digits-only id as it is, any other percent-encoded. */
    static QString locationFile(const QString &locationId);
    static QString cachePath(const char *relative);
    /** A location file's JSON text: the ticket's keys and the entries' keys in their table order. */
    static QByteArray toJson(const LocationInventoryModel *model);
    /** The model a location file's text holds; null for text that is no JSON or does not map. */
    static LocationInventoryModel *fromJson(const QByteArray &text, QObject *parent = nullptr);

signals:
    void change();
    void currentModelChange();
    /** A location's model changed; an empty id after the index was replaced. */
    void countsChanged(const QString &locationId);

private:
    LocationInventoryModel *observe(LocationInventoryModel *model);
    void markDirty(const QString &locationId);
    void readLocations(QHash<QString, LocationInventoryModel *> &into);

    QPointer<Model> m_model;
    QPointer<AuthController> m_auth;
    QHash<QString, LocationInventoryModel *> m_index;
    QStringList m_dirty;
    // Location files are written only once an "ok" has made the folder this user's.
    bool m_folderOwned = false;
};

} // namespace ledgerwick
