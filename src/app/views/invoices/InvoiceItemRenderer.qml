import QtQuick
import Brenlo as B
import Ledgerwick as L

// A pending invoice: a type-coloured decorator, number and vendor above, date, amount and type below.
L.InvoiceItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: 88 * dp

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    Rectangle {
        objectName: "separator"
        width: parent.width
        height: Math.max(1, row.dp)
        anchors.bottom: parent.bottom
        color: L.Palette.grayline
    }
    Rectangle {
        id: decorator
        objectName: "decorator"
        x: 16 * row.dp
        width: 12 * row.dp
        height: parent.height - 24 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        radius: 4 * row.dp
        color: row.typeColor
    }
    Column {
        anchors.left: decorator.right
        anchors.leftMargin: 16 * row.dp
        anchors.right: parent.right
        anchors.rightMargin: 20 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * row.dp
        Item {
            width: parent.width
            height: idLabel.implicitHeight
            Text {
                id: idLabel
                objectName: "idLabel"
                width: Math.min(implicitWidth, parent.width * 0.5)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 28 * row.dp
                color: L.Palette.black
                text: row.idText
            }
            Text {
                objectName: "vendorLabel"
                anchors.left: idLabel.right
                anchors.leftMargin: 16 * row.dp
                anchors.right: parent.right
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.family: L.Fonts.text
                font.pixelSize: 26 * row.dp
                color: L.Palette.gray2
                text: row.vendorText
            }
        }
        Item {
            width: parent.width
            height: dateLabel.implicitHeight
            Text {
                id: dateLabel
                objectName: "dateLabel"
                textFormat: Text.PlainText
                font.family: L.Fonts.condensed
                font.pixelSize: 24 * row.dp
                color: L.Palette.gray2
                text: row.dateText
            }
            Text {
                objectName: "typeLabel"
                anchors.left: dateLabel.right
                anchors.leftMargin: 16 * row.dp
                textFormat: Text.PlainText
                font.family: L.Fonts.condensed
                font.bold: true
                font.pixelSize: 24 * row.dp
                color: row.typeColor
                text: row.typeText
            }
            Text {
                objectName: "amountLabel"
                anchors.right: parent.right
                textFormat: Text.PlainText
                font.family: L.Fonts.condensed
                font.pixelSize: 26 * row.dp
                color: L.Palette.black
                text: row.amountText
            }
        }
    }
}
