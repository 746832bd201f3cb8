/*
 * Makes the panel known to the card registry as multiScanBarcodePanel.
 */
#include "MultiScanBarcodePanel.h"

#include "app/navigation/CardRegistry.h"

LW_REGISTER_CARD(multiScanBarcodePanel, MultiScanBarcodePanel)
