/*
 * Stores a location's state and announces each real change once; setting an equal value is silent.
 * The label is read from the record on demand, so the record's own description signal is passed on
 * as a change of the record.
 */
#include "LocationModel.h"

namespace ledgerwick {

LocationModel::LocationModel(QObject *parent) : QObject(parent), m_status(new DataStatus(this))
{ }

void LocationModel::setId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    emit idChanged();
}

void LocationModel::setLocationVO(LocationVO *vo)
{
    if (vo == m_locationVO)
        return;
    // Without this, a replaced record would go on announcing label changes for a location that no
    // longer shows it.
    if (m_locationVO)
        disconnect(m_locationVO, nullptr, this, nullptr);
    m_locationVO = vo;
    if (vo)
        connect(vo, &LocationVO::descriptionChanged, this, &LocationModel::locationVOChanged);
    emit locationVOChanged();
}

void LocationModel::setAccountInfo(const QString &v)
{
    if (v == m_accountInfo)
        return;
    m_accountInfo = v;
    emit accountInfoChanged();
}

void LocationModel::setShelfTagsBasket(const QVariant &v)
{
    if (v == m_shelfTagsBasket)
        return;
    m_shelfTagsBasket = v;
    emit shelfTagsBasketChanged();
}

QString LocationModel::label() const
{
    return m_locationVO ? m_locationVO->description() : QString();
}

} // namespace ledgerwick
