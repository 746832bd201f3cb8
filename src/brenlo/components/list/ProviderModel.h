#pragma once

#include "platform/collections/ListCollection.h"

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>
#include <QVariant>

#include <functional>

namespace brenlo {

/**
 * The rows a list shows for its data provider: the provider itself when it is an item model, else a
 * list of its values (an array, also from script) kept in `ownList`, made once under `owner`.
 */
QAbstractItemModel *providerModel(const QVariant &provider, platform::ListCollection *&ownList, QObject *owner);

/** A list's hold on its data provider: the rows it reads and the watch on their count. */
class ProviderBinding
{
public:
    /**
     * Reads `provider` (see providerModel) for `owner`; from then on `changed` runs, in the
     * owner's context, whenever rows come or go, the rows are reset or the model goes away.
     */
    QAbstractItemModel *bind(const QVariant &provider, QObject *owner, const std::function<void()> &changed);
    QAbstractItemModel *model() const { return m_model; }

private:
    QPointer<QAbstractItemModel> m_model;
    platform::ListCollection *m_ownList = nullptr;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace brenlo
