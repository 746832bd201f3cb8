import QtQuick
import Brenlo as B

// A row or page showing its item's text; "selected" puts a highlight behind the label.
Item {
    id: renderer
    property var rowData
    property int itemIndex: -1
    property bool selected: false
    readonly property real dp: B.Density.scale

    implicitWidth: 600 * dp
    implicitHeight: 80 * dp
    state: selected ? "selected" : "normal"
    states: [
        State { name: "normal" },
        State { name: "selected"; PropertyChanges { target: highlight; visible: true } }
    ]

    Rectangle {
        id: highlight
        anchors.fill: parent
        visible: false
        color: "#dbe9f5"
    }
    Label {
        anchors.fill: parent
        anchors.leftMargin: 20 * renderer.dp
        anchors.rightMargin: 20 * renderer.dp
        font.pixelSize: 28 * renderer.dp
        color: "#333333"
        text: {
            const d = renderer.rowData
            if (d === undefined || d === null)
                return ""
            if (typeof d !== "object")
                return String(d)
            return d.label !== undefined ? String(d.label) : (d.name !== undefined ? String(d.name) : "")
        }
    }
}
