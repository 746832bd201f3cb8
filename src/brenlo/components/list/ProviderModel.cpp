/*
 * Turns a data provider of any supported kind into an item model and keeps a list informed about
 * its rows. bind() can be called again for each new provider.
 */
#include "ProviderModel.h"

#include <QJSValue>

namespace brenlo {

QAbstractItemModel *providerModel(const QVariant &provider, platform::ListCollection *&ownList, QObject *owner)
{
    if (auto *model = qobject_cast<QAbstractItemModel *>(provider.value<QObject *>()))
        return model;
    if (!provider.isValid() || provider.isNull())
        return nullptr;
    QVariant rows = provider;
    // An array from script arrives wrapped in a QJSValue and must be unwrapped before toList() can
    // read it.
    if (rows.metaType() == QMetaType::fromType<QJSValue>())
        rows = rows.value<QJSValue>().toVariant();
    // The caller's pointer is filled once, and later calls refill the same list.
    if (!ownList)
        ownList = new platform::ListCollection(owner);
    ownList->setSource(rows.toList());
    return ownList;
}

QAbstractItemModel *ProviderBinding::bind(
    const QVariant &provider, QObject *owner, const std::function<void()> &changed)
{
    // Disconnected before the own list is refilled, so that refilling it does not run the old
    // callback.
    for (const auto &c : std::as_const(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
    m_model = providerModel(provider, m_ownList, owner);
    if (m_model) {
        m_connections << QObject::connect(m_model, &QAbstractItemModel::rowsInserted, owner, changed)
                      << QObject::connect(m_model, &QAbstractItemModel::rowsRemoved, owner, changed)
                      << QObject::connect(m_model, &QAbstractItemModel::modelReset, owner, changed)
                      << QObject::connect(m_model, &QObject::destroyed, owner, changed);
    }
    return m_model;
}

} // namespace brenlo
