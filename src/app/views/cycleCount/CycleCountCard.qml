import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The count ticket: the code field with its clear, scan and search controls, the entries newest
// first, Upload at the bottom; the count callout where no native picker is offered.
L.CycleCountCard {
    id: card
    objectName: "cycleCountCard"
    readonly property real dp: B.Density.scale
    titleText: qsTrId("cycle_count_title")

    bottomActionAreaContent: [
        LU.BottomBarButton {
            objectName: "uploadButton"
            width: 240 * card.dp
            icon: L.MaterialIcon.CLOUD_UPLOAD
            labelText: qsTrId("cycle_count_upload")
            foreground: L.Palette.black2
            enabled: !card.uploading
            onClicked: card.upload()
        }
    ]

    component Control: BU.Label {
        id: control
        signal activated
        width: 64 * card.dp
        height: 64 * card.dp
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: L.Fonts.materialIcons
        font.pixelSize: 42 * card.dp
        elide: Text.ElideNone
        color: L.Palette.gray2
        MouseArea { anchors.fill: parent; onClicked: control.activated() }
    }

    Item {
        id: body
        readonly property var host: card
        anchors.fill: parent

        Rectangle {
            id: searchGroup
            objectName: "searchGroup"
            width: parent.width
            height: 100 * card.dp
            color: L.Palette.white
            B.MobileTextInput {
                id: searchInput
                objectName: "searchInput"
                x: 20 * card.dp
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - controls.width - 16 * card.dp
                prompt: qsTrId("cycle_count_search_prompt")
                onValueCommit: { card.search(text); text = "" }
            }
            Row {
                id: controls
                anchors.right: parent.right
                anchors.rightMargin: 12 * card.dp
                anchors.verticalCenter: parent.verticalCenter
                Control {
                    objectName: "clearButton"
                    text: L.MaterialIcon.CLOSE
                    opacity: searchInput.text !== "" ? 1 : 0.4
                    onActivated: searchInput.text = ""
                }
                Control {
                    objectName: "scanButton"
                    text: L.MaterialIcon.BARCODE_SCAN
                    onActivated: card.scan()
                }
                Control {
                    objectName: "searchButton"
                    text: L.MaterialIcon.SEARCH
                    onActivated: { card.search(searchInput.text); searchInput.text = "" }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: Math.max(1, 2 * card.dp)
                color: L.Palette.grayline
            }
        }

        LU.MobileList {
            id: dataList
            objectName: "dataList"
            anchors.top: searchGroup.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            dataProvider: card.inventoryModel
            itemRenderer: Component {
                LU.CycleCountItemListRenderer { card: body.host }
            }
            Connections {
                target: card
                function onSelectedEntryChanged() {
                    dataList.selectedIndex = card.selectedEntry ? dataList.getItemIndex(card.selectedEntry) : -1
                    if (dataList.selectedIndex >= 0)
                        dataList.ensureIndexIsVisible(dataList.selectedIndex)
                }
            }
        }
        BU.Label {
            objectName: "emptyLabel"
            anchors.centerIn: dataList
            width: parent.width - 80 * card.dp
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: dataList.length === 0
            text: card.inventoryModel ? qsTrId("cycle_count_empty") : qsTrId("cycle_count_no_location")
            font.family: L.Fonts.text
            font.pixelSize: 28 * card.dp
            color: L.Palette.gray2
        }
    }

    LU.ListCallout {
        id: inventoryCountCallout
        objectName: "inventoryCountCallout"
        dataProvider: card.countChoices
        labelFunction: function (row) { return row ? String(row) : "" }
        onMouseDownOutside: close(false)
        onClosed: (commit, data) => {
            if (commit && data !== undefined && data !== null && String(data) !== "")
                card.countChosen(context, String(data))
            selectedItem = null
        }
    }
    onCountCalloutRequested: (entry, renderer) => {
        inventoryCountCallout.context = entry
        inventoryCountCallout.selectedItem = null
        inventoryCountCallout.open(renderer ? renderer : dataList, true)
    }
}
