import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// One row of an app list: the list's renderer for the row (or a plain text row), fed with the
// row's data, index, selection and whether a finger is down on it; a tap asks the list to select
// it. A scroll takes the press back from the row, so a scrolled row does not stay pressed.
Loader {
    id: row
    property var list
    property var rowData
    property int rowIndex: -1
    property int rowCount: 0
    readonly property bool rowSelected: list ? list.selectedIndex === rowIndex : false
    readonly property bool rowPressed: touch.pressed
    readonly property real dp: B.Density.scale

    sourceComponent: (list ? list.rendererFor(rowData) : null) || plainRow

    function sync() {
        if (!item)
            return
        if ("rowData" in item)
            item.rowData = rowData
        if ("itemIndex" in item)
            item.itemIndex = rowIndex
        if ("selected" in item)
            item.selected = rowSelected
        if ("pressed" in item)
            item.pressed = rowPressed
        if ("lastRow" in item)
            item.lastRow = rowIndex === rowCount - 1
    }
    onLoaded: sync()
    onRowDataChanged: sync()
    onRowIndexChanged: sync()
    onRowSelectedChanged: sync()
    onRowPressedChanged: sync()
    onRowCountChanged: sync()

    MouseArea {
        id: touch
        objectName: "rowTouch"
        anchors.fill: parent
        onClicked: if (row.list) row.list.pressRow(row.rowIndex)
    }

    Component {
        id: plainRow
        Rectangle {
            property var rowData
            property bool selected: false
            property bool pressed: false
            width: row.width
            implicitHeight: 88 * row.dp
            color: selected || pressed ? L.Palette.light : L.Palette.white
            BU.Label {
                anchors.fill: parent
                anchors.leftMargin: 24 * row.dp
                anchors.rightMargin: 24 * row.dp
                font.family: L.Fonts.text
                font.pixelSize: 30 * row.dp
                color: L.Palette.black
                text: row.list ? row.list.itemToLabel(parent.rowData) : ""
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: Math.max(1, 2 * row.dp)
                color: L.Palette.grayline
            }
        }
    }
}
