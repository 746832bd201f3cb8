import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A camera or clip row: the short name, a camera's two state dots, a frame when selected.
L.CameraItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 240 * dp
    implicitHeight: 88 * dp
    state: rowState
    states: [
        State { name: "normal" },
        State { name: "selected"; PropertyChanges { target: frame; visible: true } }
    ]

    Rectangle {
        anchors.fill: parent
        color: L.Palette.white
    }
    Rectangle {
        id: frame
        objectName: "highlight"
        anchors.fill: parent
        anchors.margins: 4 * row.dp
        visible: false
        color: "transparent"
        border.color: "#009ee1"
        border.width: 4 * row.dp
        radius: 6 * row.dp
    }
    BU.Label {
        objectName: "nameLabel"
        x: 24 * row.dp
        width: parent.width - x - dots.width - 40 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: row.labelText
        font.family: L.Fonts.text
        font.bold: row.selected
        font.pixelSize: 30 * row.dp
        color: L.Palette.black
    }
    Row {
        id: dots
        visible: row.isCamera
        anchors.right: parent.right
        anchors.rightMargin: 24 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8 * row.dp
        Rectangle {
            objectName: "pingStatusLabel"
            width: 16 * row.dp; height: width; radius: width / 2
            color: row.pingStatus ? L.Palette.green : L.Palette.red
        }
        Rectangle {
            objectName: "streamStatusLabel"
            width: 16 * row.dp; height: width; radius: width / 2
            color: row.streamStatus ? L.Palette.green : L.Palette.red
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, 2 * row.dp)
        color: L.Palette.grayline
    }
}
