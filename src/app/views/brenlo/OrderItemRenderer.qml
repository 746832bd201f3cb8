import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// One current order: its number and date on top, its payment and processing states below.
L.OrderItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: 120 * dp
    width: ListView.view ? ListView.view.width : implicitWidth

    Rectangle {
        anchors.fill: parent
        color: row.pressed || row.selected ? L.Palette.light : L.Palette.white
    }
    BU.Label {
        objectName: "numberLabel"
        x: 24 * row.dp
        y: 18 * row.dp
        width: parent.width / 2 - 36 * row.dp
        elide: Text.ElideRight
        text: row.numberText
        font.family: L.Fonts.text
        font.bold: true
        font.pixelSize: 28 * row.dp
        color: L.Palette.black
    }
    BU.Label {
        objectName: "dateLabel"
        anchors.right: parent.right
        anchors.rightMargin: 24 * row.dp
        y: 20 * row.dp
        width: parent.width / 2 - 12 * row.dp
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        text: row.dateText
        font.family: L.Fonts.text
        font.pixelSize: 24 * row.dp
        color: L.Palette.gray2
    }
    BU.Label {
        objectName: "paymentLabel"
        x: 24 * row.dp
        y: 66 * row.dp
        width: parent.width / 2 - 36 * row.dp
        elide: Text.ElideRight
        text: row.paymentText
        font.family: L.Fonts.text
        font.pixelSize: 24 * row.dp
        color: L.Palette.black2
    }
    BU.Label {
        objectName: "processLabel"
        anchors.right: parent.right
        anchors.rightMargin: 24 * row.dp
        y: 66 * row.dp
        width: parent.width / 2 - 12 * row.dp
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        text: row.processText
        font.family: L.Fonts.text
        font.pixelSize: 24 * row.dp
        color: L.Palette.black2
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, 2 * row.dp)
        color: L.Palette.grayline
    }
}
