#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace ledgerwick {

/**
 * The gallery's chart data: the simulated back office's report file of a location, copied into
 * the resources at build time, turned into chart points ({dateTime, value}).
 */
class ChartGalleryData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ChartGalleryData *create(QQmlEngine *, QJSEngine *) { return new ChartGalleryData; }

    /** The store's daily sales. */
    Q_INVOKABLE QVariantList storeSales(const QString &location) const;
    /** One entry per fuel product in the file's order: {name, color, points} of the daily volume. */
    Q_INVOKABLE QVariantList fuelSales(const QString &location) const;
    /** The store's profit by category: {label, value}. */
    Q_INVOKABLE QVariantList profitByCategory(const QString &location) const;
    /** Daily values of a store-sales series less a fixed amount, so that some fall below 0. */
    Q_INVOKABLE QVariantList shifted(const QVariantList &points, double by) const;
};

} // namespace ledgerwick
