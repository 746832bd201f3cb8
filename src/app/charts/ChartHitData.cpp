/*
 * Each setter stores a value and then signals, but only when it differs, so writing an equal value
 * back from a handler stops there.
 */
#include "ChartHitData.h"

namespace ledgerwick {

void ChartHitData::setDisplayText(const QString &v)
{
    if (m_displayText == v)
        return;
    m_displayText = v;
    emit displayTextChanged();
}

void ChartHitData::setElement(QObject *v)
{
    if (m_element == v)
        return;
    m_element = v;
    emit elementChanged();
}

void ChartHitData::setItem(const QVariant &v)
{
    if (m_item == v)
        return;
    m_item = v;
    emit itemChanged();
}

} // namespace ledgerwick
