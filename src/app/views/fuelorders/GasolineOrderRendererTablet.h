#pragma once

#include "GasolineOrderRow.h"

namespace ledgerwick {

/** A tablet order row: date, time, confirmation number, status and one volume per column. */
class GasolineOrderRendererTablet : public GasolineOrderRow
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GasolineOrderRendererTablet(QQuickItem *parent = nullptr);
};

} // namespace ledgerwick
