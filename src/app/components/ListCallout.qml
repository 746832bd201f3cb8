import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The pick-one callout's look: its rows, the selected one highlighted.
L.ListCallout {
    id: callout
    readonly property real dp: B.Density.scale
    property real rowHeight: 88 * dp
    property real maxRows: 7

    ListView {
        id: rows
        objectName: "calloutRows"
        width: 500 * callout.dp
        height: Math.min(count, callout.maxRows) * callout.rowHeight
        clip: true
        model: callout.list.model
        delegate: Rectangle {
            required property int index
            required property var model
            width: rows.width
            height: callout.rowHeight
            color: callout.list.selectedIndex === index ? L.Palette.light : L.Palette.white
            BU.Label {
                anchors.fill: parent
                anchors.leftMargin: 24 * callout.dp
                anchors.rightMargin: 24 * callout.dp
                font.family: L.Fonts.text
                font.pixelSize: 30 * callout.dp
                color: L.Palette.black
                text: callout.list.itemToLabel(parent.model.item)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: callout.list.pressRow(parent.index)
            }
        }
        Component.onCompleted: callout.list.setDataGroup(rows)
    }
}
