import QtQuick
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.PriceHistoryReportViewInnerClass0 {
    id: row
    implicitHeight: face.wantedHeight
    messageFunction: (d) => row.messageFor(d)
    LU.MultiFieldsRowFace {
        id: face
        row: row
        anchors.fill: parent
    }
}
