import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The phone row: the product's name and type over its six fields.
L.FuelSalesDataEntryProduct {
    id: row
    property string name
    property string type
    property var shown: []
    property var invalid: []
    readonly property real dp: B.Density.scale
    readonly property var captions: ["de_volume", "de_retail", "de_amount", "de_ss_volume", "de_ss_amount", "de_adjustment"]
    readonly property var names: ["volumeInput", "retailInput", "amountInput", "ssVolumeInput", "ssAmountInput", "adjInput"]
    implicitHeight: band.height + fieldsGroup.height
    Rectangle {
        id: band
        width: parent.width
        height: 64 * row.dp
        color: L.Palette.light
        BU.Label { objectName: "productLabel"; x: 24 * row.dp; anchors.verticalCenter: parent.verticalCenter; font.family: L.Fonts.text; font.pixelSize: 30 * row.dp; font.bold: true; color: L.Palette.black; text: row.name }
        BU.Label { objectName: "typeLabel"; anchors.right: parent.right; anchors.rightMargin: 24 * row.dp; anchors.verticalCenter: parent.verticalCenter; font.family: L.Fonts.text; font.pixelSize: 26 * row.dp; color: L.Palette.gray2; text: row.type }
    }
    Column {
        id: fieldsGroup
        objectName: "fieldsGroup"
        anchors.top: band.bottom
        width: parent.width
        Repeater {
            model: 6
            Item {
                required property int index
                width: fieldsGroup.width
                height: 70 * row.dp
                BU.Label { x: 24 * row.dp; anchors.verticalCenter: parent.verticalCenter; font.family: L.Fonts.text; font.pixelSize: 28 * row.dp; color: L.Palette.gray2; text: qsTrId(row.captions[parent.index]) }
                LU.TransparentMobileTextInput {
                    objectName: row.names[parent.index]
                    anchors.right: parent.right; anchors.rightMargin: 24 * row.dp
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.5
                    height: 60 * row.dp
                    prompt: row.shown[parent.index] || ""
                    onCommitted: (text) => row.commit(parent.index, text)
                }
                Rectangle {
                    anchors.bottom: parent.bottom; anchors.right: parent.right; anchors.rightMargin: 24 * row.dp
                    width: parent.width * 0.5; height: 2 * row.dp
                    color: row.invalid[parent.index] === true ? L.Palette.red : L.Palette.grayline
                }
            }
        }
    }
}
