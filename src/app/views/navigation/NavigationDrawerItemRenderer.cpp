/*
 * Unpacks one entry map into the values that the look of a drawer row or a group title reads
 * through properties. Both setters rebuild their fields from the new entry, take the badge from
 * the same two helpers and emit change() last, so a reader woken by the signal finds the fields in
 * agreement.
 */
#include "NavigationDrawerItemRenderer.h"

#include "brenlo/components/core/StyleSheet.h"

#include <cmath>

namespace ledgerwick {

bool DrawerBadge::shows(const QVariant &count)
{
    if (!count.isValid() || count.isNull())
        return false;
    bool ok = false;
    const double n = count.toDouble(&ok);
    return ok && std::isfinite(n) && n > 0;
}

QString DrawerBadge::text(const QVariant &count)
{
    if (!shows(count))
        return {};
    const double n = count.toDouble();
    // Whole counts print through qint64 because the double form keeps six significant digits:
    // 1234567 would read "1.23457e+06", while 2.5 stays "2.5".
    return n == std::floor(n) ? QString::number(qint64(n)) : QString::number(n);
}

NavigationDrawerItemRenderer::NavigationDrawerItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void NavigationDrawerItemRenderer::setRowData(const QVariant &data)
{
    m_data = data;
    const QVariantMap e = data.toMap();
    m_name = e.value(QStringLiteral("label")).toString();
    m_icon = e.value(QStringLiteral("iconLabel")).toString();
    // The presence of the key decides, so an empty tip still counts as visible.
    m_tipVisible = e.contains(QStringLiteral("tip"));
    m_tip = m_tipVisible ? e.value(QStringLiteral("tip")).toString() : QString();
    m_image = e.value(QStringLiteral("iconImage")).toString();
    const QVariant color = e.value(QStringLiteral("color"));
    // A missing or null color falls back to the style sheet.
    m_color = color.isValid() && !color.isNull() ? color.value<QColor>()
                                                 : brenlo::StyleSheet::style(".gray", "color").value<QColor>();
    const QVariant count = e.value(QStringLiteral("count"));
    m_countVisible = DrawerBadge::shows(count);
    m_count = DrawerBadge::text(count);
    emit change();
}

GroupTitleRenderer::GroupTitleRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void GroupTitleRenderer::setRowData(const QVariant &data)
{
    m_data = data;
    const QVariantMap e = data.toMap();
    const QString label = e.value(QStringLiteral("label")).toString();
    m_nameVisible = !label.isEmpty();
    m_name = label.toUpper();
    const QVariant count = e.value(QStringLiteral("count"));
    m_countVisible = DrawerBadge::shows(count);
    m_count = DrawerBadge::text(count);
    emit change();
}

} // namespace ledgerwick
