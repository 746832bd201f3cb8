#pragma once

#include "ScanBarcodePanel.h"

namespace ledgerwick {

/** A second scan overlay with exactly the behaviour of `ScanBarcodePanel`. */
class MultiScanBarcodePanel : public ScanBarcodePanel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MultiScanBarcodePanel(QQuickItem *parent = nullptr) : ScanBarcodePanel(parent) { }
};

} // namespace ledgerwick
