import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The item search: the search field with its clear, search and scan marks above the rows; item
// rows and proposals by PricebookItemListRenderer, the busy row by LoadingItemRenderer.
L.PricebookItemsList {
    id: view
    readonly property real dp: B.Density.scale
    anchors.fill: parent
    dataList: list

    Rectangle { anchors.fill: parent; color: L.Palette.white }

    Rectangle {
        id: searchGroup
        objectName: "searchGroup"
        width: parent.width
        height: 112 * view.dp
        color: L.Palette.light
        Rectangle {
            x: 20 * view.dp
            y: 16 * view.dp
            width: parent.width - 40 * view.dp
            height: parent.height - 32 * view.dp
            radius: 8 * view.dp
            color: L.Palette.white
            border.color: L.Palette.grayline
            BU.Label {
                id: searchMark
                objectName: "searchMark"
                x: 16 * view.dp
                anchors.verticalCenter: parent.verticalCenter
                text: L.MaterialIcon.SEARCH
                font.family: L.Fonts.materialIcons
                font.pixelSize: 40 * view.dp
                color: L.Palette.gray2
                MouseArea { anchors.fill: parent; anchors.margins: -12 * view.dp; onClicked: view.loadData() }
            }
            TextInput {
                id: searchInput
                objectName: "searchInput"
                anchors.left: searchMark.right
                anchors.leftMargin: 12 * view.dp
                anchors.right: clearMark.left
                anchors.rightMargin: 12 * view.dp
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                text: view.searchString
                font.family: L.Fonts.text
                font.pixelSize: 30 * view.dp
                color: L.Palette.black
                inputMethodHints: Qt.ImhNoPredictiveText
                onEditingFinished: view.searchCommitted(text)
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    elide: Text.ElideRight
                    visible: searchInput.text === "" && !searchInput.activeFocus
                    text: qsTrId("pricebook_search_prompt")
                    font: searchInput.font
                    color: L.Palette.gray2
                }
            }
            BU.Label {
                id: clearMark
                objectName: "clearMark"
                anchors.right: scanMark.left
                anchors.rightMargin: 16 * view.dp
                anchors.verticalCenter: parent.verticalCenter
                visible: searchInput.text !== ""
                width: visible ? implicitWidth : 0
                text: L.MaterialIcon.CLOSE
                font.family: L.Fonts.materialIcons
                font.pixelSize: 36 * view.dp
                color: L.Palette.gray2
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -12 * view.dp
                    onClicked: { searchInput.text = ""; view.searchCommitted("") }
                }
            }
            BU.Label {
                id: scanMark
                objectName: "scanMark"
                anchors.right: parent.right
                anchors.rightMargin: 16 * view.dp
                anchors.verticalCenter: parent.verticalCenter
                text: L.MaterialIcon.BARCODE_SCAN
                font.family: L.Fonts.materialIcons
                font.pixelSize: 40 * view.dp
                color: L.Palette.black
                MouseArea { anchors.fill: parent; anchors.margins: -12 * view.dp; onClicked: view.startScan() }
            }
        }
    }

    LU.MobileList {
        id: list
        objectName: "dataList"
        anchors.top: searchGroup.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        dataProvider: view.infiniteListProvider
        itemRendererFunction: (row) => view.isLoadingRow(row) ? loadingRow : itemRow
        onOverscroll: view.infiniteListProvider.loadNextPage()
        onRefresh: view.loadData()
        onSelectedIndexChanged: if (selectedIndex >= 0) view.rowPressed(selectedIndex)
    }
    Component {
        id: itemRow
        LU.PricebookItemListRenderer {}
    }
    Component {
        id: loadingRow
        LU.LoadingItemRenderer {}
    }
    BU.Label {
        objectName: "emptyLabel"
        anchors.centerIn: list
        visible: !view.refreshing && !view.searchBegin && view.infiniteListProvider.length === 0
        width: list.width - 80 * view.dp
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTrId("pricebook_no_items")
        font.family: L.Fonts.text
        font.pixelSize: 28 * view.dp
        color: L.Palette.gray2
    }
}
