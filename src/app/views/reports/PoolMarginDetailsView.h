#pragma once

#include "ChartReportView.h"

namespace ledgerwick {

/**
 * The fuel pool margin per day. A reply is drawn in date order and kept (and stored) in the order
 * received; a stored copy is drawn as stored. The fuel profit view shares the stored copy.
 */
class PoolMarginDetailsView : public ChartReportView
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PoolMarginDetailsView(QQuickItem *parent = nullptr);

    /** The records in ascending date order; records of one date keep their order. */
    static QVariantList byDate(const QVariantList &records);

protected:
    void draw(bool reply) override;
};

} // namespace ledgerwick
