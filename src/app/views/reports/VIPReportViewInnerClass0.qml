import QtQuick
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.VIPReportViewInnerClass0 {
    id: row
    implicitHeight: face.wantedHeight
    LU.MultiFieldsRowFace {
        id: face
        row: row
        anchors.fill: parent
    }
}
