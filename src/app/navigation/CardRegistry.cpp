/*
 * Holds the name-to-look tables through which the shell finds its cards, summary groups and views.
 * Registration lines fill them at program start, and MainLayer later calls find() for a name's URL
 * and stackingOrder() for its height.
 */
#include "CardRegistry.h"

#include <QLoggingCategory>

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcNavigation, "lw.navigation")

bool LookRegistry::add(const QString &name, const QUrl &look)
{
    m_looks.insert(name, look);
    // Forgetting the earlier miss means that a name which is removed again later gets logged once
    // more.
    m_logged.remove(name);
    return true;
}

void LookRegistry::remove(const QString &name)
{
    m_looks.remove(name);
}

QUrl LookRegistry::find(const QString &name) const
{
    const auto it = m_looks.constFind(name);
    if (it != m_looks.cend())
        return *it;
    // m_logged is mutable, so this const lookup can remember which misses it has already reported.
    if (!m_logged.contains(name)) {
        m_logged.insert(name);
        qCInfo(lcNavigation, "no %s \"%s\" is registered; the request does nothing", m_kind, qPrintable(name));
    }
    return {};
}

QStringList LookRegistry::names() const
{
    QStringList out = m_looks.keys();
    out.sort();
    return out;
}

CardRegistry &CardRegistry::instance()
{
    // Being local to the function, the registry is built on the first call, so registrations
    // running in other files' static initialisers find it ready whatever their order.
    static CardRegistry registry;
    return registry;
}

const QStringList &CardRegistry::stackingOrder()
{
    // MainLayer::zOf() turns the index into a z value, so moving an entry restacks the cards.
    static const QStringList order = {
        QStringLiteral("locationsListCard"), // the tablet sidebar, right above the navigator
        QStringLiteral("shiftReportCard"), QStringLiteral("docflowDocumentCard"), QStringLiteral("editInvoiceCard"),
        QStringLiteral("editInvoiceItemCard"), // opened from the invoice card
        QStringLiteral("cycleCountCard"), QStringLiteral("printShelfTagsCard"), QStringLiteral("krvLiveCard"),
        QStringLiteral("brenloCard"), QStringLiteral("krvJournalEventCard"), QStringLiteral("krvJournalFilterCard"),
        QStringLiteral("pricebookItemCard"), // the item picker of the cards below
        QStringLiteral("imageViewerCard"), // pictures of documents, items and journal events
        QStringLiteral("permissionRequestCard"), // asked for from anywhere
    };
    return order;
}

SummaryGroupRegistry &SummaryGroupRegistry::instance()
{
    static SummaryGroupRegistry registry;
    return registry;
}

ViewRegistry &ViewRegistry::instance()
{
    static ViewRegistry registry;
    return registry;
}

} // namespace ledgerwick
