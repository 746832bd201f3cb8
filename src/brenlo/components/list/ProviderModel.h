#pragma once

#include "platform/collections/ListCollection.h"

#include <QAbstractItemModel>
#include <QVariant>

namespace brenlo {

/**
 * The rows a list shows for its data provider: the provider itself when it is an item model, else a
 * list of its values (an array, also from script) kept in `ownList`, made once under `owner`.
 */
QAbstractItemModel *providerModel(const QVariant &provider, platform::ListCollection *&ownList, QObject *owner);

} // namespace brenlo
