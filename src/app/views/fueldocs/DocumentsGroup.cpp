/*
 * Builds a menu of document lists from a fixed table, filtered by a rights function, and opens the
 * screen of the entry tapped. The table drives both directions: initDataProvider() turns its rows
 * into entries, and the tap handler finds the row again by its translated name.
 */
#include "DocumentsGroup.h"

#include "app/controller/UMController.h"
#include "app/navigation/CardRegistry.h"
#include "app/navigation/ViewNavigator.h"
#include "app/views/docflow/DocflowListView.h"

#include <QQmlEngine>
#include <QVariantMap>

LW_REGISTER_SUMMARY_GROUP(DocumentsGroup)

namespace ledgerwick {

namespace {

struct Entry
{
    const char *key, *right, *view;
};
// The order here is the order of the entries on show.
constexpr Entry Entries[] = {
    {"fuel_invoices_list", "location.documents.fuelinvoiceslist", "FuelInvoicesListView"},
    {"bols_list", "location.documents.bolslist", "BOLsListView"},
    {"credit_card_statements", "location.documents.creditcardstatementslist", "CreditCardsListView"},
};

} // namespace

DocumentsGroup::DocumentsGroup(QQuickItem *parent) : QQuickItem(parent)
{
    // The list is ready from construction on; a later call with another rights function replaces
    // it, as the entries are cleared first.
    initDataProvider(&UMController::viewSwitch);
}

void DocumentsGroup::initDataProvider(const ViewRight &viewRight)
{
    m_entries.clear();
    if (viewRight)
        for (const Entry &e : Entries)
            if (viewRight(QString::fromLatin1(e.right)))
                m_entries.append(
                    QVariantMap {{QStringLiteral("name"), DocflowListView::text(QString::fromLatin1(e.key))},
                        {QStringLiteral("view"), QString::fromLatin1(e.view)}});
    emit documentsListCollectionChanged();
}

void DocumentsGroup::setNavigator(ViewNavigator *navigator)
{
    m_navigator = navigator;
}

void DocumentsGroup::wired(platform::Context &context)
{
    if (!m_navigator)
        m_navigator = context.get<ViewNavigator>();
}

void DocumentsGroup::documentsList_changeHandler(int index)
{
    // The index counts only the allowed entries, so it cannot be used on the table: without the
    // right to the first row, index 0 is the second row. An index out of range gives an empty
    // name.
    const QString name = m_entries.value(index).toMap().value(QStringLiteral("name")).toString();
    for (const Entry &e : Entries) {
        if (name != DocflowListView::text(QString::fromLatin1(e.key)))
            continue;
        // Reset and signalled before the screen is pushed, even if it was -1 already, so the look
        // can drop its own mark.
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
