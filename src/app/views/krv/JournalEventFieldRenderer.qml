import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// One summary row of a journal event: its name on the left, its value on the right, both bold
// for the amounts and tenders.
Item {
    id: row
    property var rowData
    readonly property real dp: B.Density.scale
    readonly property bool bold: rowData ? rowData.bold === true : false
    width: parent ? parent.width : 0
    implicitHeight: Math.max(56 * dp, value.implicitHeight + 16 * dp)

    BU.Label {
        objectName: "fieldName"
        x: 24 * row.dp
        width: parent.width * 0.45 - 24 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: row.rowData ? row.rowData.name : ""
        font.family: L.Fonts.text
        font.bold: row.bold
        font.pixelSize: 26 * row.dp
        color: L.Palette.black2
    }
    BU.Label {
        id: value
        objectName: "fieldValue"
        anchors.right: parent.right
        anchors.rightMargin: 24 * row.dp
        width: parent.width * 0.55 - 36 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        maximumLineCount: 4
        text: row.rowData ? row.rowData.value : ""
        font.family: L.Fonts.text
        font.bold: row.bold
        font.pixelSize: 26 * row.dp
        color: L.Palette.black
    }
}
