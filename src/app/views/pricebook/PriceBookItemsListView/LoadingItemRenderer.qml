import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The busy row at the end of a list: no background of its own, the busy indicator in the middle.
L.LoadingItemRenderer {
    id: row
    objectName: "loadingRow"
    readonly property real dp: B.Density.scale
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: 110
    height: 110
    BU.Throbber {
        anchors.centerIn: parent
        width: size
        height: size
        size: 44 * row.dp
        play: row.visible
    }
}
