/*
 * Picks the texts to show for one competitor and one fuel grade out of a map of product entries.
 * Changing either input rebuilds all texts together and announces them with one shared signal.
 * Changes made before the component is complete are only stored, and componentComplete then does
 * the first build.
 */
#include "CompetitorPriceListItemRenderer.h"

#include "app/utils/F.h"
#include "app/valueObjects/RecordSupport.h"

namespace ledgerwick {

CompetitorPriceListItemRenderer::CompetitorPriceListItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void CompetitorPriceListItemRenderer::setCompetitor(const QVariantMap &v)
{
    m_competitor = v;
    emit competitorChanged();
    if (isComponentComplete())
        populate();
}

void CompetitorPriceListItemRenderer::setCurrentProduct(const QString &v)
{
    if (m_product == v)
        return;
    m_product = v;
    emit currentProductChanged();
    if (isComponentComplete())
        populate();
}

void CompetitorPriceListItemRenderer::componentComplete()
{
    // The base call comes first because it marks the item complete, which the setters test before
    // they populate.
    QQuickItem::componentComplete();
    populate();
}

void CompetitorPriceListItemRenderer::populate()
{
    m_texts = texts(m_competitor, m_product);
    emit textsChanged();
}

CompetitorPriceListItemRenderer::Texts CompetitorPriceListItemRenderer::texts(
    const QVariantMap &competitor, const QString &product)
{
    Texts t;
    t.name = competitor.value(QStringLiteral("Name")).toString();
    t.address = competitor.value(QStringLiteral("Address")).toString();
    QVariantMap dated; // the entry that gives the date and time
    for (const QVariant &v : competitor.value(QStringLiteral("products")).toList()) {
        const QVariantMap p = v.toMap();
        if (p.value(QStringLiteral("name")).toString() != product)
            continue;
        // Remembers the first entry of the grade as a fallback for date and time. With retail
        // values 0 and then 3.459, the second entry replaces it and supplies the price; with 0 and
        // 0, the first one stays and the price is empty.
        if (dated.isEmpty())
            dated = p;
        const double retail = records::toNumber(p.value(QStringLiteral("retail")).toString());
        if (retail > 0) {
            t.price = F::getInstance()->currency3()->format(p.value(QStringLiteral("retail")));
            dated = p;
            break;
        }
    }
    if (!dated.isEmpty()) {
        // Date and time are separate fields, joined with a space to be parsed as one value and
        // then formatted apart again.
        const QDateTime d = records::parseDate(
            dated.value(QStringLiteral("Date")).toString() + u' ' + dated.value(QStringLiteral("Time")).toString());
        t.date = records::formatDate(d, dateFormatter());
        t.time = records::formatDate(d, timeFormatter());
    }
    return t;
}

} // namespace ledgerwick
