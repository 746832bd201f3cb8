import QtQuick
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The camera scan overlay over the area the shell gives it.
L.ScanBarcodePanel {
    anchors.fill: parent
    id: panel
    LU.ScanPanelFace { panel: panel }
}
