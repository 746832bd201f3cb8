import QtQuick
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.InventoryAdjustmentHistoryViewInnerClass0 {
    id: row
    implicitHeight: face.wantedHeight
    messageFunction: (d) => row.messageFor(d)
    colorizeValues: [false, true]
    LU.MultiFieldsRowFace {
        id: face
        row: row
        anchors.fill: parent
    }
}
