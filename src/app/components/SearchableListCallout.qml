import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The searchable callout's look: the search field above the filtered rows.
L.SearchableListCallout {
    id: callout
    readonly property real dp: B.Density.scale
    property real rowHeight: 88 * dp
    property real maxRows: 6

    Column {
        width: 560 * callout.dp
        Item {
            objectName: "searchGroup"
            width: parent.width
            height: search.height + 20 * callout.dp
            B.MobileTextInput {
                id: search
                objectName: "searchInput"
                x: 20 * callout.dp
                y: 10 * callout.dp
                width: parent.width - 40 * callout.dp
                prompt: qsTr("Search")
                onChange: callout.searchText = text
            }
        }
        ListView {
            id: rows
            objectName: "calloutRows"
            width: parent.width
            height: Math.min(Math.max(count, 1), callout.maxRows) * callout.rowHeight
            clip: true
            model: callout.list.model
            delegate: Rectangle {
                required property int index
                required property var model
                width: rows.width
                height: callout.rowHeight
                color: callout.list.selectedIndex === index ? L.Palette.light : L.Palette.white
                BU.Label {
                    anchors.fill: parent
                    anchors.leftMargin: 24 * callout.dp
                    anchors.rightMargin: 24 * callout.dp
                    font.family: L.Fonts.text
                    font.pixelSize: 30 * callout.dp
                    color: L.Palette.black
                    text: parent.model.label
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: callout.list.pressRow(parent.index)
                }
            }
            Component.onCompleted: callout.list.setDataGroup(rows)
        }
    }
    onSearchTextChanged: if (search.text !== searchText) search.text = searchText
    onSearchFocusRequested: search.setFocus()
}
