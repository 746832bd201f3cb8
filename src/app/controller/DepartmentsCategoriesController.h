#pragma once

#include <QCborMap>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QCborValue;
class QJSEngine;
class QQmlEngine;

namespace brenlo {
class IService;
}
namespace platform {
class ListCollection;
}

namespace ledgerwick {

class AuthController;

/**
 * The price book's departments and categories, loaded after each sign-in (each change of the
 * sign-in status to "ok"; a silent token renewal keeps "ok" and loads nothing). The records stay
 * the reply's maps (`id`, `name`), in reply order; the indexes take the last record of an id.
 * A failed load, or a reply that holds no list, leaves that list and its index empty.
 */
class DepartmentsCategoriesController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(platform::ListCollection *departments READ departments CONSTANT)
    Q_PROPERTY(platform::ListCollection *categories READ categories CONSTANT)
    Q_PROPERTY(QVariantMap departmentsIndex READ departmentsIndexMap NOTIFY departmentsIndexChange)
    Q_PROPERTY(QVariantMap categoriesIndex READ categoriesIndexMap NOTIFY categoriesIndexChange)
public:
    static constexpr auto DepartmentsPath = "/app.php/pricebook/import/departments/";
    static constexpr auto CategoriesPath = "/app.php/pricebook/import/categories/";
    static constexpr auto DepartmentsGroup = "getDepartments";
    static constexpr auto CategoriesGroup = "getCategories";
    static constexpr int Limit = 1000;

    DepartmentsCategoriesController(brenlo::IService *service, AuthController *auth, QObject *parent = nullptr);
    static DepartmentsCategoriesController *create(QQmlEngine *, QJSEngine *);

    platform::ListCollection *departments() const { return m_departments.list; }
    platform::ListCollection *categories() const { return m_categories.list; }
    const QHash<QString, QCborMap> &departmentsIndex() const { return m_departments.index; }
    const QHash<QString, QCborMap> &categoriesIndex() const { return m_categories.index; }
    QVariantMap departmentsIndexMap() const { return toMap(m_departments.index); }
    QVariantMap categoriesIndexMap() const { return toMap(m_categories.index); }

    /** Empties both lists and asks for them again. */
    void load();
    /** An `id` as the index key: texts as they are, numbers in their shortest form. */
    static QString idOf(const QCborMap &record);

signals:
    void departmentsIndexChange();
    void categoriesIndexChange();
    /** (1, name) after a reply, (0, name) after a failure; once per list and load. */
    void loaded(int code, const QString &name);

private:
    struct Kind
    {
        platform::ListCollection *list = nullptr;
        QHash<QString, QCborMap> index;
        const char *path;
        const char *group;
        void (DepartmentsCategoriesController::*indexChange)();
    };
    void loadKind(Kind &kind);
    void apply(Kind &kind, const QCborValue &data);
    static QVariantMap toMap(const QHash<QString, QCborMap> &index);

    brenlo::IService *m_service;
    QPointer<AuthController> m_auth;
    QString m_lastStatus;
    Kind m_departments;
    Kind m_categories;
};

} // namespace ledgerwick
