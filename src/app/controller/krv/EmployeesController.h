#pragma once

#include "platform/collections/ListCollection.h"

#include <QCborArray>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace brenlo {
class IService;
}

namespace ledgerwick {

class AuthController;
class Model;

/**
 * The selected location's employees for the journal filter: the whole list is loaded at each
 * sign-in and filtered again (no request) at each change of the selected location.
 */
class EmployeesController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** Rows ({id, name, stationid} maps) of the selected location, by name; a new collection each change. */
    Q_PROPERTY(platform::ListCollection *employees READ employees NOTIFY employeesChanged)
public:
    static inline const QString Group = QStringLiteral("getEmployees");
    static inline const QString Path = QStringLiteral("/app.php/pjrarchive/rest/employees");

    EmployeesController(Model *model, brenlo::IService *service, AuthController *auth, QObject *parent = nullptr);
    static EmployeesController *create(QQmlEngine *, QJSEngine *);

    platform::ListCollection *employees() const { return m_employees; }
    /** The last reply, every location. */
    QCborArray fullList() const { return m_fullList; }

signals:
    void employeesChanged();

private:
    void authStatusChanged();
    void load();
    void filter();

    QPointer<Model> m_model;
    brenlo::IService *m_service;
    QPointer<AuthController> m_auth;
    QCborArray m_fullList;
    platform::ListCollection *m_employees;
};

} // namespace ledgerwick
