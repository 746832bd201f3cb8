import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The tablet row: name and type, then the six fields in columns, a rule under it.
L.FuelSalesDataEntryProductTablet {
    id: row
    property string name
    property string type
    property var shown: []
    property var invalid: []
    readonly property real dp: B.Density.scale
    readonly property real labelsWidth: 320 * dp
    readonly property var names: ["volumeInput", "retailInput", "amountInput", "ssVolumeInput", "ssAmountInput", "adjInput"]
    implicitHeight: 90 * dp
    Column {
        x: 24 * row.dp
        width: row.labelsWidth - 30 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        BU.Label { objectName: "productLabel"; width: parent.width; elide: Text.ElideRight; font.family: L.Fonts.text; font.pixelSize: 28 * row.dp; font.bold: true; color: L.Palette.black; text: row.name }
        BU.Label { objectName: "typeLabel"; font.family: L.Fonts.text; font.pixelSize: 22 * row.dp; color: L.Palette.gray2; text: row.type }
    }
    Row {
        x: row.labelsWidth
        width: parent.width - row.labelsWidth - 24 * row.dp
        height: parent.height
        Repeater {
            model: 6
            Item {
                required property int index
                width: parent.width / 6
                height: parent.height
                LU.TransparentMobileTextInput {
                    objectName: row.names[parent.index]
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 16 * row.dp
                    height: 60 * row.dp
                    prompt: row.shown[parent.index] || ""
                    onCommitted: (text) => row.commit(parent.index, text)
                }
                Rectangle {
                    anchors.bottom: parent.bottom; anchors.bottomMargin: 14 * row.dp
                    width: parent.width - 16 * row.dp; height: 2 * row.dp
                    color: row.invalid[parent.index] === true ? L.Palette.red : "transparent"
                }
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.max(1, row.dp); color: L.Palette.grayline }
}
