/*
 * Holds one invoice line's record and offers, passing the current record's property changes on
 * under the line's own signal. InvoiceModel listens to that signal, so edits reach the totals.
 */
#include "InvoiceItemModel.h"

#include "app/valueObjects/InvoiceItemVO.h"

namespace ledgerwick {

InvoiceItemModel::InvoiceItemModel(QObject *parent) : QObject(parent)
{
    setItemVO(new InvoiceItemVO(this));
}

void InvoiceItemModel::setItemVO(InvoiceItemVO *record)
{
    if (record == m_itemVO)
        return;
    // Drops the old record's forwarding first; otherwise edits of a replaced record would still be
    // reported.
    QObject::disconnect(m_forward);
    const QVariant old = QVariant::fromValue(m_itemVO.data());
    m_itemVO = record;
    if (record)
        m_forward = connect(record, &InvoiceItemVO::propertyChange, this, &InvoiceItemModel::propertyChange);
    emit itemVOChanged();
    emit propertyChange(QStringLiteral("itemVO"), old, QVariant::fromValue(record));
}

void InvoiceItemModel::setVins(const QVariantList &vins)
{
    if (vins == m_vins)
        return;
    const QVariant old = m_vins;
    m_vins = vins;
    emit vinsChanged();
    emit propertyChange(QStringLiteral("vins"), old, vins);
}

} // namespace ledgerwick
