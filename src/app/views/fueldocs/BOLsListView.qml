import QtQuick
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.BOLsListView {
    id: view
    Rectangle { anchors.fill: parent; color: L.Palette.light }
    ListView {
        objectName: "list"
        anchors.fill: parent
        clip: true
        reuseItems: true
        model: view.rows
        delegate: LU.BOLRenderer {
            required property var item
            width: ListView.view.width
            height: view.rowHeight * B.Density.scale
            rowData: item
        }
    }
}
