import QtQuick
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

// A plain list of the app: its rows, one of them selected.
B.Skin {
    id: skin
    readonly property var host: hostComponent

    implicitWidth: 600 * B.Density.scale
    implicitHeight: 600 * B.Density.scale
    state: host ? host.skinState : "normal"
    states: [State { name: "normal" }, State { name: "disabled" }]

    ListView {
        id: rows
        objectName: "dataGroup"
        anchors.fill: parent
        clip: true
        model: skin.host ? skin.host.model : null
        // Rows scrolled out are reused for the rows scrolled in, not made again.
        reuseItems: true
        delegate: LU.ListRowLoader {
            width: rows.width
            list: skin.host
            rowData: model.item
            rowIndex: index
            rowCount: rows.count
        }
    }
}
