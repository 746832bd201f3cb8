import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The shelf-tag card: layout and tag type choosers with the two options, the basket, the sheet's
// cells in a grid; Print, Share and Scan at the bottom.
L.PrintShelfTagsCard {
    id: card
    objectName: "printShelfTagsCard"
    readonly property real dp: B.Density.scale
    titleText: qsTrId("shelf_tags_title")

    bottomActionAreaContent: [
        LU.BottomBarButton {
            objectName: "printButton"
            width: 180 * card.dp
            icon: L.MaterialIcon.PRINTER
            labelText: qsTrId("shelf_tags_print")
            foreground: L.Palette.black2
            onClicked: card.print()
        },
        LU.BottomBarButton {
            objectName: "shareButton"
            width: 180 * card.dp
            icon: L.MaterialIcon.SHARE
            labelText: qsTrId("shelf_tags_share")
            foreground: L.Palette.black2
            onClicked: card.share()
        },
        LU.BottomBarButton {
            objectName: "scanBarcodeButton"
            width: 180 * card.dp
            icon: L.MaterialIcon.BARCODE_SCAN
            labelText: qsTrId("shelf_tags_scan")
            foreground: L.Palette.black2
            onClicked: card.scan()
        }
    ]

    component Chooser: Rectangle {
        id: chooser
        property string text
        signal pressed
        height: 64 * card.dp
        radius: 6 * card.dp
        color: L.Palette.white
        border.color: L.Palette.grayline
        BU.Label {
            x: 14 * card.dp
            width: parent.width - 60 * card.dp
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: chooser.text
            font.family: L.Fonts.text
            font.pixelSize: 26 * card.dp
            color: L.Palette.black
        }
        BU.Label {
            anchors.right: parent.right
            anchors.rightMargin: 10 * card.dp
            anchors.verticalCenter: parent.verticalCenter
            text: L.MaterialIcon.MENU_DOWN
            font.family: L.Fonts.materialIcons
            font.pixelSize: 32 * card.dp
            color: L.Palette.gray2
        }
        MouseArea { anchors.fill: parent; onClicked: chooser.pressed() }
    }
    component Tick: Row {
        id: tick
        property bool checked
        property string text
        signal toggled
        spacing: 10 * card.dp
        Rectangle {
            id: box
            width: 34 * card.dp
            height: 34 * card.dp
            radius: 4 * card.dp
            border.width: Math.max(1, 2 * card.dp)
            border.color: L.Palette.gray2
            color: tick.checked ? L.Palette.black2 : L.Palette.white
            BU.Label {
                anchors.centerIn: parent
                visible: tick.checked
                text: L.MaterialIcon.CHECK
                font.family: L.Fonts.materialIcons
                font.pixelSize: 28 * card.dp
                color: L.Palette.white
            }
        }
        BU.Label {
            anchors.verticalCenter: box.verticalCenter
            text: tick.text
            font.family: L.Fonts.text
            font.pixelSize: 24 * card.dp
            color: L.Palette.black
        }
        TapHandler { onTapped: tick.toggled() }
    }

    Item {
        id: body
        readonly property var host: card
        anchors.fill: parent

        Column {
            id: options
            x: 20 * card.dp
            y: 16 * card.dp
            width: parent.width - 40 * card.dp
            spacing: 14 * card.dp
            Row {
                spacing: 16 * card.dp
                Chooser {
                    id: layoutTypeButton
                    objectName: "layoutTypeButton"
                    width: (options.width - 16 * card.dp) * 0.55
                    text: card.layoutType
                    onPressed: {
                        layoutTypeCallout.selectedItem = card.layoutType
                        layoutTypeCallout.open(layoutTypeButton, true)
                    }
                }
                Chooser {
                    id: shelfTagTypeButton
                    objectName: "shelfTagTypeButton"
                    width: (options.width - 16 * card.dp) * 0.45
                    text: card.shelfTagType
                    onPressed: {
                        shelfTagTypeCallout.selectedItem = card.shelfTagType
                        shelfTagTypeCallout.open(shelfTagTypeButton, true)
                    }
                }
            }
            Flow {
                width: options.width
                spacing: 24 * card.dp
                Tick {
                    objectName: "uppercaseDescriptionCheckBox"
                    text: qsTrId("shelf_tags_uppercase")
                    checked: card.uppercaseDescription
                    onToggled: card.uppercaseDescription = !card.uppercaseDescription
                }
                Tick {
                    objectName: "useTaxesCheckBox"
                    text: qsTrId("shelf_tags_use_taxes")
                    checked: card.useTaxes
                    onToggled: card.useTaxes = !card.useTaxes
                }
            }
        }

        LU.MobileList {
            id: itemsToPrintList
            objectName: "itemsToPrintList"
            anchors.top: options.bottom
            anchors.topMargin: 16 * card.dp
            width: parent.width
            height: Math.round((body.height - options.height - 48 * card.dp) * 0.35)
            dataProvider: card.itemsToPrintProvider
            itemRenderer: Component { LU.PrintShelfTagsItemRenderer {} }
            onChange: (index, item) => card.selectItem(item)
            Connections {
                target: card
                function onSelectedItemChanged() {
                    itemsToPrintList.selectedIndex = card.selectedItem ? itemsToPrintList.getItemIndex(card.selectedItem) : -1
                }
            }
        }
        BU.Label {
            objectName: "basketEmptyLabel"
            anchors.centerIn: itemsToPrintList
            width: parent.width - 80 * card.dp
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: itemsToPrintList.length === 0
            text: qsTrId("shelf_tags_basket_empty")
            font.family: L.Fonts.text
            font.pixelSize: 26 * card.dp
            color: L.Palette.gray2
        }
        Rectangle {
            anchors.top: itemsToPrintList.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            color: L.Palette.light
            GridView {
                id: labelsList
                objectName: "labelsList"
                anchors.fill: parent
                anchors.margins: 12 * card.dp
                clip: true
                model: card.labelsProvider
                readonly property int columns: Math.max(1, card.colNum)
                cellWidth: Math.floor(width / columns)
                cellHeight: 86 * card.dp
                currentIndex: -1
                delegate: LU.PrintShelfTagsCardInnerClass0 {
                    width: labelsList.cellWidth - 4 * card.dp
                    height: labelsList.cellHeight - 4 * card.dp
                    rowData: model.item
                    cellIndex: index
                    outerDocument: body.host
                }
            }
        }
    }

    LU.ListCallout {
        id: layoutTypeCallout
        objectName: "layoutTypeCallout"
        dataProvider: card.layoutTypes
        labelFunction: function (row) { return row ? String(row) : "" }
        onMouseDownOutside: close(false)
        onClosed: (commit, data) => { if (commit && data) card.chooseLayout(String(data)) }
    }
    LU.ListCallout {
        id: shelfTagTypeCallout
        objectName: "shelfTagTypeCallout"
        dataProvider: card.shelfTagTypes
        labelFunction: function (row) { return row ? String(row) : "" }
        onMouseDownOutside: close(false)
        onClosed: (commit, data) => { if (commit && data) card.chooseShelfTagType(String(data)) }
    }
}
