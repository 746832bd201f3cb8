/*
 * Keeps two lists with an id index beside each, both filled by the same pair of methods working on
 * a Kind that carries the path, request group and change signal. A change of the sign-in status to
 * OK calls load(), which runs loadKind() per Kind; the reply goes to apply(), and `loaded`
 * follows. The two requests are independent, so either may answer first or fail alone.
 */
#include "DepartmentsCategoriesController.h"

#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthStatus.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"

#include <QCborArray>
#include <QQmlEngine>

namespace ledgerwick {

DepartmentsCategoriesController::DepartmentsCategoriesController(
    brenlo::IService *service, AuthController *auth, QObject *parent)
    : QObject(parent),
      m_service(service),
      m_auth(auth),
      m_departments {new platform::ListCollection(this), {}, DepartmentsPath, DepartmentsGroup,
          &DepartmentsCategoriesController::departmentsIndexChange},
      m_categories {new platform::ListCollection(this), {}, CategoriesPath, CategoriesGroup,
          &DepartmentsCategoriesController::categoriesIndexChange}
{
    if (m_auth) {
        // Taking the present status as the starting point means that a controller made while
        // already signed in doesn't load by itself; only a later change to OK does.
        m_lastStatus = m_auth->authStatus();
        connect(m_auth, &AuthController::authStatusChange, this, [this] {
            const QString status = m_auth->authStatus();
            const bool signedIn = status == AuthStatus::OK && m_lastStatus != status;
            m_lastStatus = status;
            if (signedIn)
                load();
        });
    }
}

DepartmentsCategoriesController *DepartmentsCategoriesController::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<DepartmentsCategoriesController>(engine);
}

void DepartmentsCategoriesController::load()
{
    loadKind(m_departments);
    loadKind(m_categories);
}

// The callbacks keep a bare pointer to `kind`, so it must be a member of this object; the `self`
// check before its use covers both lifetimes.
void DepartmentsCategoriesController::loadKind(Kind &kind)
{
    if (!m_service)
        return;
    const QString group = QString::fromLatin1(kind.group);
    m_service->cancel(group);
    // Emptied at once; the index's change is told with the reply.
    kind.list->removeAll();
    kind.index.clear();
    QCborMap query;
    query.insert(QStringLiteral("limit"), Limit);
    QPointer<DepartmentsCategoriesController> self(this);
    Kind *k = &kind;
    m_service->createRequest()
        ->url(QString::fromLatin1(kind.path))
        ->urlParams(query)
        ->group(group)
        ->onResult([self, k, group](const QCborValue &data) {
            if (!self)
                return;
            self->apply(*k, data);
            // Emitted after apply(), so a listener already sees the new list and index. A reply
            // that is no array reports 0, like a failure.
            emit self->loaded(data.isArray() ? 1 : 0, group);
        })
        ->onError([self, group](const QCborValue &) {
            if (self)
                emit self->loaded(0, group);
        });
}

void DepartmentsCategoriesController::apply(Kind &kind, const QCborValue &data)
{
    QVariantList records;
    QHash<QString, QCborMap> index;
    // Anything but a list holds no records.
    for (const QCborValue &v : data.toArray()) {
        const QCborMap record = v.toMap();
        records.append(QVariant::fromValue(record));
        // An entry that is no map still takes a place in the list, as an empty map, but gets no
        // index key.
        if (v.isMap())
            index.insert(idOf(record), record);
    }
    kind.list->setSource(records);
    kind.index = index;
    emit(this->*kind.indexChange)();
}

QString DepartmentsCategoriesController::idOf(const QCborMap &record)
{
    const QCborValue id = record.value(QStringLiteral("id"));
    if (id.isString())
        return id.toString();
    if (id.isInteger())
        return QString::number(id.toInteger());
    // A whole double gives the same key as the integer: 12.0 and 12 both become "12".
    if (id.isDouble())
        return QString::number(id.toDouble(), 'g', 17);
    return {};
}

QVariantMap DepartmentsCategoriesController::toMap(const QHash<QString, QCborMap> &index)
{
    QVariantMap out;
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        out.insert(it.key(), it.value().toVariantMap());
    return out;
}

} // namespace ledgerwick
