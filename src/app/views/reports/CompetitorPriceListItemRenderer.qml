import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A competitor row: name over address at the left, the grade's price, its date over its time at the right.
L.CompetitorPriceListItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: 120 * dp
    height: implicitHeight

    Column {
        x: 20 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - 40 * row.dp - price.width - when.width - 40 * row.dp
        BU.Label {
            objectName: "competitorNameLabel"
            width: parent.width
            elide: Text.ElideRight
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 28 * row.dp
            color: L.Palette.black
            text: row.competitorNameLabel
        }
        BU.Label {
            objectName: "addressLabel"
            width: parent.width
            elide: Text.ElideRight
            font.family: L.Fonts.text
            font.pixelSize: 22 * row.dp
            color: L.Palette.gray2
            text: row.addressLabel
        }
    }
    BU.Label {
        id: price
        objectName: "priceLabel"
        anchors.right: when.left
        anchors.rightMargin: 24 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        font.family: L.Fonts.condensed
        font.bold: true
        font.pixelSize: 36 * row.dp
        color: L.Palette.black
        text: row.priceLabel
    }
    Column {
        id: when
        anchors.right: parent.right
        anchors.rightMargin: 20 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 150 * row.dp
        BU.Label {
            objectName: "dateLabel"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            font.family: L.Fonts.text
            font.pixelSize: 22 * row.dp
            color: L.Palette.black
            text: row.dateLabel
        }
        BU.Label {
            objectName: "timeLabel"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            font.family: L.Fonts.text
            font.pixelSize: 22 * row.dp
            color: L.Palette.gray2
            text: row.timeLabel
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: L.Palette.grayline }
}
