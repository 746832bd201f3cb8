#pragma once

#include "GasolineOrderRow.h"

namespace ledgerwick {

/** A phone order row: date, status picture, product captions and the volume bars. */
class GasolineOrderRenderer : public GasolineOrderRow
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GasolineOrderRenderer(QQuickItem *parent = nullptr);
};

} // namespace ledgerwick
