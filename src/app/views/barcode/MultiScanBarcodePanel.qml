import QtQuick
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The second scan overlay, the same as the first.
L.MultiScanBarcodePanel {
    anchors.fill: parent
    id: panel
    LU.ScanPanelFace { panel: panel }
}
