/*
 * Fetches the employees once sign-in succeeds and publishes those of the selected location. load()
 * puts the whole reply in m_fullList, and filter() derives the visible collection from it, so
 * changing the location needs no new request. Each pass of filter() builds a new collection and
 * announces it with employeesChanged(), so users of the old one must fetch the pointer again.
 */
#include "EmployeesController.h"

#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthStatus.h"
#include "app/model/Model.h"
#include "brenlo/json/Json.h"
#include "brenlo/services/IService.h"
#include "platform/context/Context.h"

#include <QCborMap>

#include <algorithm>

namespace ledgerwick {

namespace {

/** An id as text: a number and its decimal text are the same station. */
QString idText(const QCborValue &v)
{
    return brenlo::Json::scalarText(v);
}

} // namespace

EmployeesController::EmployeesController(Model *model, brenlo::IService *service, AuthController *auth, QObject *parent)
    : QObject(parent), m_model(model), m_service(service), m_auth(auth), m_employees(new platform::ListCollection(this))
{
    if (m_auth)
        connect(m_auth, &AuthController::authStatusChange, this, &EmployeesController::authStatusChanged);
    if (m_model)
        connect(m_model, &Model::propertyChange, this, [this](const QString &name) {
            if (name == QLatin1String("selectedLocation"))
                filter();
        });
}

EmployeesController *EmployeesController::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<EmployeesController>(engine);
}

void EmployeesController::authStatusChanged()
{
    if (m_auth && m_auth->authStatus() == AuthStatus::OK)
        load();
}

void EmployeesController::load()
{
    if (!m_service)
        return;
    m_service->cancel(Group);
    // Emptying the list and filtering at once publishes an empty collection, so rows of an earlier
    // load don't stay visible while the request runs.
    m_fullList = {};
    filter();
    QCborMap query;
    query.insert(QStringLiteral("page"), 1);
    query.insert(QStringLiteral("start"), 0);
    query.insert(QStringLiteral("limit"), 9999);
    QPointer<EmployeesController> self(this);
    // A failure leaves the picker empty until the next sign-in, without a word.
    m_service->createRequest()->url(Path)->urlParams(query)->group(Group)->onResult([self](const QCborValue &data) {
        // The controller may be destroyed before the reply arrives; the QPointer is null then.
        if (!self)
            return;
        self->m_fullList = data.isArray() ? data.toArray() : QCborArray();
        self->filter();
    });
}

void EmployeesController::filter()
{
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    QList<QCborMap> rows;
    for (const QCborValue &v : m_fullList) {
        if (!v.isMap())
            continue;
        const QCborMap e = v.toMap();
        // With no location selected this test is skipped, and all map entries stay, in reply
        // order.
        if (location && idText(e.value(QStringLiteral("stationid"))) != location->id())
            continue;
        rows.append(e);
    }
    // The comparison is case-sensitive, so "Zoe" comes before "adam"; entries without a text name
    // sort first, and equal names keep their reply order.
    if (location)
        std::stable_sort(rows.begin(), rows.end(), [](const QCborMap &a, const QCborMap &b) {
            return QString::compare(
                       a.value(QStringLiteral("name")).toString(), b.value(QStringLiteral("name")).toString())
                < 0;
        });
    QVariantList items;
    items.reserve(rows.size());
    for (const QCborMap &e : rows)
        items.append(QVariant::fromValue(e));
    // The member changes before the signal so that handlers read the new collection; the old one
    // is freed later because they may still refer to it during the signal.
    platform::ListCollection *old = m_employees;
    m_employees = new platform::ListCollection(std::move(items), this);
    emit employeesChanged();
    old->deleteLater();
}

} // namespace ledgerwick
