/*
 * Lists the daily entry screens under localized names and opens the tapped one. The constructor
 * fills the list and asks for the view right; wiring then supplies the navigator unless one was
 * set before. A tap goes from row index to name to table entry, whose view is pushed and also
 * signalled.
 */
#include "DataEntryGroup.h"

#include "app/controller/UMController.h"
#include "app/navigation/CardRegistry.h"
#include "app/navigation/ViewNavigator.h"
#include "app/utils/Localization.h"

#include <QVariantMap>

LW_REGISTER_SUMMARY_GROUP(DataEntryGroup)

namespace ledgerwick {

namespace {

struct Entry
{
    const char *key, *view;
};
constexpr Entry Entries[] = {
    {"fuel_sales", "FuelSalesDataEntryView"},
    {"store_sales", "StoreSalesDataEntryView"},
};

} // namespace

DataEntryGroup::DataEntryGroup(QQuickItem *parent) : QQuickItem(parent)
{
    initDataProvider(&UMController::viewSwitch);
}

void DataEntryGroup::initDataProvider(const ViewRight &viewRight)
{
    // An empty function counts as a refusal; the rows are filled either way.
    m_allowed = viewRight && viewRight(QStringLiteral("location.dataentry"));
    m_entries.clear();
    for (const Entry &e : Entries)
        m_entries.append(QVariantMap {{QStringLiteral("name"), Localization::text(e.key)}});
    emit documentsListChanged();
}

void DataEntryGroup::setNavigator(ViewNavigator *navigator)
{
    m_navigator = navigator;
}

void DataEntryGroup::wired(platform::Context &context)
{
    if (!m_navigator)
        m_navigator = context.get<ViewNavigator>();
}

void DataEntryGroup::documentsList_changeHandler(int index)
{
    const QString name = m_entries.value(index).toMap().value(QStringLiteral("name")).toString();
    for (const Entry &e : Entries) {
        if (name != Localization::text(e.key))
            continue;
        // The signal goes out even if the index is already -1, so a bound list drops its own mark.
        m_selectedIndex = -1;
        emit selectedIndexChanged();
        const QString view = QString::fromLatin1(e.view);
        if (m_navigator)
            m_navigator->pushView(view);
        emit viewRequested(view);
        return;
    }
}

} // namespace ledgerwick
