#pragma once

#include <QHash>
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

namespace ledgerwick {

class IPermissionModel;
class UserProfileController;

/**
 * The signed-in user's rights: the latest rights list, indexed class-wide (permissions by id,
 * components by path key) so rows without an injected controller can ask too, and the built-in
 * table of view and edit switches. Bindings re-ask through `revision`.
 *
 * While a load runs, and after a failed one until a later load succeeds, every check is denied:
 * a screen must not offer what the user may have just lost.
 */
class UMController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** Bumped on every "permissionsChange"; bindings read it so they ask again. */
    Q_PROPERTY(int revision READ revision NOTIFY permissionsChange)
public:
    static inline const QString PRODUCT_VESK = QStringLiteral("productVesk");
    static inline const QString PRODUCT_PIM = QStringLiteral("productPim");

    UMController(brenlo::IService *service, UserProfileController *profile, QObject *parent = nullptr);
    static UMController *create(QQmlEngine *, QJSEngine *);

    /** Class-wide: whether `subject` is allowed; anything that is no permission object is. */
    static bool getAction(const QVariant &subject, const QString &product = PRODUCT_VESK);
    static bool getAction(const IPermissionModel *subject, const QString &product = PRODUCT_VESK);
    /** The same answer for bindings; they re-ask on "permissionsChange". */
    Q_INVOKABLE bool getAction(QObject *subject, const QString &product = PRODUCT_VESK) const;

    /** Asks for the rights list of the signed-in user's account; answers through `loaded`. */
    Q_INVOKABLE void load();

    /** The `view` / `edit` flag of a dotted path of the switch table; false when a step or the flag is missing. */
    Q_INVOKABLE bool getViewAction(const QString &path) const;
    Q_INVOKABLE bool getEditAction(const QString &path) const;
    /** The switch table's flags without an instance (the table is built in). */
    static bool viewSwitch(const QString &path);
    static bool editSwitch(const QString &path);

    int revision() const;
    /** Forgets every list, back to the state before the first load (tests start from it). */
    static void reset();

signals:
    /** (1, "umController") after a reply, (0, "umController") after a failure; once per load. */
    void loaded(int code, const QString &name);
    void permissionsChange();

private:
    void changed();
    void applyReply(const QCborValue &data);

    brenlo::IService *m_service;
    QPointer<UserProfileController> m_profile;
    int m_generation = 0;
};

} // namespace ledgerwick
