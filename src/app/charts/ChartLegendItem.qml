import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A pie wedge's legend row: swatch, caption, share and amount, a rule underneath.
L.ChartLegendItem {
    id: row
    readonly property real dp: B.Density.scale

    width: parent ? parent.width : implicitWidth
    implicitWidth: 600 * dp
    implicitHeight: 72 * dp

    Rectangle {
        id: swatch
        objectName: "swatch"
        x: 20 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * row.dp
        height: 32 * row.dp
        color: row.color
        border.color: Qt.darker(row.color, 1.2)
        border.width: Math.max(1, 2 * row.dp)
    }
    BU.Label {
        id: caption
        objectName: "labelDisplay"
        anchors.left: swatch.right
        anchors.leftMargin: 16 * row.dp
        anchors.right: share.left
        anchors.rightMargin: 12 * row.dp
        height: parent.height
        font.family: L.Fonts.text
        font.pixelSize: 28 * row.dp
        color: L.Palette.black
        text: row.labelString
    }
    BU.Label {
        id: share
        objectName: "valueDisplay"
        anchors.right: amount.left
        anchors.rightMargin: 12 * row.dp
        width: 110 * row.dp
        height: parent.height
        horizontalAlignment: Text.AlignRight
        font.family: L.Fonts.text
        font.pixelSize: 28 * row.dp
        color: L.Palette.gray2
        text: row.valueString
    }
    BU.Label {
        id: amount
        objectName: "valueDisplay1"
        anchors.right: parent.right
        anchors.rightMargin: 20 * row.dp
        width: Math.max(150 * row.dp, Math.min(implicitWidth, row.width * 0.35))
        height: parent.height
        horizontalAlignment: Text.AlignRight
        font.family: L.Fonts.text
        font.bold: true
        font.pixelSize: 28 * row.dp
        color: L.Palette.black
        text: row.valueString1
    }
    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        x: 20 * row.dp
        width: parent.width - 40 * row.dp
        height: Math.max(1, 2 * row.dp)
        color: L.Palette.grayline
    }
}
