/*
 * Finds the breadcrumb text of a permission object in two fixed tables, one keyed by right id and
 * one by encoded path key. The QML call and the static C++ call both end in describe(), which
 * picks the table by the object's type. The tables cover a selection of rights, so a right without
 * an entry gets an empty text.
 */
#include "ExtendedDescriptionProvider.h"

#include "app/controller/permissions/IPermissionModel.h"
#include "platform/context/Context.h"

#include <QQmlEngine>

namespace ledgerwick {

namespace {

// Two maps, because a permission is looked up by its id and a component by its path.
struct Breadcrumbs
{
    QHash<QString, QString> permissions, components;
    Breadcrumbs();
};

Breadcrumbs::Breadcrumbs()
{
    permissions = {
        {QStringLiteral("1"), QStringLiteral("Price Book > Allow users to change the item's Department")},
        {QStringLiteral("2"), QStringLiteral("Price Book > Allow users to change the item's Category")},
        {QStringLiteral("7"), QStringLiteral("Price Book > Allow users to change Retail price")},
        {QStringLiteral("11"), QStringLiteral("Data Entry > Allow users to undo CR shifts")},
        {QStringLiteral("70"), QStringLiteral("Price Book > Allow users to set up Items")},
        {QStringLiteral("88"),
            QStringLiteral("Price Book > Allow users to set up Recommended Retail for price book items")},
        {QStringLiteral("91"), QStringLiteral("Price Book > Allow users to set up Min Retail for price book items")},
        {QStringLiteral("94"), QStringLiteral("Price Book > Allow users to set up Max Retail for price book items")},
        {QStringLiteral("104"), QStringLiteral("Price Book > Allow users to edit Items")},
    };
    // The keys stay percent-encoded and must match a component's path character for character; a
    // decoded path would find nothing.
    components = {
        {QStringLiteral("%2Fhtdocs%2Freports%2FStore%2FInvoiceForm%2Findex%2Ephp"),
            QStringLiteral("Data Entry > Related Components > Inventory.Receiving")},
        {QStringLiteral("%2Fhtdocs%2Freports%2FStore%2FInvoice%2FInvoiceEDIReport%2Ephp"),
            QStringLiteral(
                "Reports > Related Components > Store.Merchandise.Deliveries and Invoices.Pending Invoices report")},
        {QStringLiteral("url%3A%2Fpjrarchive%2Freports%2Fjournal"),
            QStringLiteral("Krevlin > Related Components > Video Journal report")},
    };
}

} // namespace

ExtendedDescriptionProvider::ExtendedDescriptionProvider(QObject *parent) : QObject(parent)
{ }

ExtendedDescriptionProvider *ExtendedDescriptionProvider::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<ExtendedDescriptionProvider>(engine);
}

QString ExtendedDescriptionProvider::getExtendedDescription(const QObject *permission) const
{
    return describe(permission);
}

// A null pointer or an object of another class fails the cast and gives an empty text. An
// UndoingCRShifts object has type "permission" and id 11, so it gives "Data Entry > Allow users to
// undo CR shifts".
QString ExtendedDescriptionProvider::describe(const QObject *permission)
{
    // Built once, on the first call.
    static const Breadcrumbs table; // fixed texts, the same for every context
    const auto *p = qobject_cast<const IPermissionModel *>(permission);
    if (!p)
        return QString();
    if (p->type() == IPermissionModel::PERMISSION)
        return table.permissions.value(p->id());
    if (p->type() == IPermissionModel::COMPONENT)
        return table.components.value(p->path());
    return QString();
}

} // namespace ledgerwick
