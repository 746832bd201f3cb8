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
    if (rows.metaType() == QMetaType::fromType<QJSValue>())
        rows = rows.value<QJSValue>().toVariant();
    if (!ownList)
        ownList = new platform::ListCollection(owner);
    ownList->setSource(rows.toList());
    return ownList;
}

} // namespace brenlo
