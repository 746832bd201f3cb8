import QtQuick
import Brenlo as B
import Ledgerwick as L

// One legend row of a pie report: swatch, name, share and amount; the chart companions' legend
// row can take its place.
Item {
    id: row
    property color color: "gray"
    property string labelString: ""
    property string valueString: ""
    property string valueString1: ""
    property var chartItem
    readonly property real dp: B.Density.scale
    implicitHeight: 72 * dp
    Rectangle {
        id: swatch
        x: 20 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 28 * row.dp
        height: width
        color: row.color
        border.color: Qt.darker(row.color, 1.2)
    }
    Text {
        anchors.left: swatch.right
        anchors.leftMargin: 16 * row.dp
        anchors.right: percent.left
        anchors.rightMargin: 12 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: L.Fonts.text
        font.pixelSize: 26 * row.dp
        color: L.Palette.black
        text: row.labelString
    }
    Text {
        id: percent
        anchors.right: amount.left
        anchors.rightMargin: 16 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 110 * row.dp
        horizontalAlignment: Text.AlignRight
        font.family: L.Fonts.text
        font.pixelSize: 26 * row.dp
        color: L.Palette.gray
        text: row.valueString
    }
    Text {
        id: amount
        anchors.right: parent.right
        anchors.rightMargin: 20 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 170 * row.dp
        horizontalAlignment: Text.AlignRight
        font.family: L.Fonts.text
        font.pixelSize: 26 * row.dp
        color: row.valueString1.indexOf("(") >= 0 ? L.Palette.red : L.Palette.black
        text: row.valueString1
    }
    Rectangle {
        anchors.bottom: parent.bottom
        x: 20 * row.dp
        width: parent.width - 40 * row.dp
        height: 1
        color: L.Palette.grayline
    }
}
