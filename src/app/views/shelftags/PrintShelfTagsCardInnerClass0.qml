import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A cell of the sheet: a bordered box with the placed item's name and full code (blank when none).
Rectangle {
    id: cell
    readonly property real dp: B.Density.scale
    property var rowData
    property int cellIndex: -1
    property var outerDocument
    readonly property string nameText: rowData && rowData.name ? String(rowData.name) : ""
    readonly property string codeText: rowData && rowData.product_full_code ? String(rowData.product_full_code) : ""
    color: nameText !== "" ? L.Palette.white : L.Palette.light
    border.color: L.Palette.grayline
    border.width: Math.max(1, 2 * dp)

    Column {
        anchors.fill: parent
        anchors.margins: 6 * cell.dp
        spacing: 2 * cell.dp
        BU.Label {
            objectName: "cellName"
            width: parent.width
            elide: Text.ElideRight
            maximumLineCount: 2
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: cell.nameText
            font.family: L.Fonts.condensed
            font.pixelSize: 20 * cell.dp
            color: L.Palette.black
        }
        BU.Label {
            objectName: "cellCode"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: cell.codeText
            font.family: L.Fonts.condensed
            font.pixelSize: 18 * cell.dp
            color: L.Palette.gray2
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (cell.outerDocument) cell.outerDocument.cellTapped(cell.cellIndex)
    }
}
