import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The locations card: the search bar, the tag, metric and comparison buttons, the rows and the
// totals. On phones an overlay with its title, fog and close button; on tablets the sidebar.
L.LocationsListCard {
    id: card
    objectName: "locationsListCard"
    readonly property real dp: B.Density.scale
    titleText: tablet ? "" : L.ReportTexts.text("locations_title")
    enableFog: !tablet

    topNavigationAreaContent: [
        BU.Label {
            objectName: "closeButton"
            visible: !card.tablet
            text: L.MaterialIcon.CLOSE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 50 * card.dp
            color: L.Palette.black
            MouseArea { anchors.fill: parent; anchors.margins: -20 * card.dp; onClicked: card.close(false) }
        }
    ]
    topActionAreaContent: [
        BU.Label {
            objectName: "refreshButton"
            text: L.MaterialIcon.REFRESH
            font.family: L.Fonts.materialIcons
            font.pixelSize: 50 * card.dp
            color: L.Palette.gray2
            MouseArea { anchors.fill: parent; anchors.margins: -20 * card.dp; onClicked: card.refresh() }
        }
    ]

    component ChooserButton: Item {
        id: chooser
        property string text
        property color colour: L.Palette.green
        property int align: Text.AlignRight
        signal pressed
        height: 72 * card.dp
        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: chooser.align === Text.AlignRight ? parent.right : undefined
            anchors.left: chooser.align === Text.AlignLeft ? parent.left : undefined
            anchors.leftMargin: 20 * card.dp
            spacing: 2 * card.dp
            BU.Label {
                anchors.verticalCenter: parent.verticalCenter
                // Right-aligned captions may reach a little into the gap before their column.
                width: Math.min(implicitWidth, chooser.width - arrow.width
                                + (chooser.align === Text.AlignRight ? 16 * card.dp : 0))
                elide: Text.ElideRight
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 24 * card.dp
                color: chooser.colour
                text: chooser.text
            }
            BU.Label {
                id: arrow
                anchors.verticalCenter: parent.verticalCenter
                font.family: L.Fonts.materialIcons
                font.pixelSize: 30 * card.dp
                color: chooser.colour
                text: L.MaterialIcon.MENU_DOWN
            }
        }
        MouseArea { anchors.fill: parent; onClicked: chooser.pressed() }
    }

    Column {
        id: body
        readonly property var host: card
        anchors.fill: parent
        // The rows' value columns: (width - both insets - the label column, half the width) / 2.
        readonly property real fieldWidth: Math.max(0, (width - 66 * card.dp - width / 2) / 2)

        Item {
            id: searchGroup
            objectName: "searchGroup"
            width: parent.width
            height: 100 * card.dp
            B.MobileTextInput {
                id: searchInput
                objectName: "searchInput"
                x: 20 * card.dp
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 110 * card.dp
                prompt: L.ReportTexts.text("search_locations")
                onChange: card.searchText = text
            }
            BU.Label {
                objectName: "clearSearch"
                anchors.right: parent.right
                anchors.rightMargin: 24 * card.dp
                anchors.verticalCenter: parent.verticalCenter
                visible: card.searchText !== ""
                text: L.MaterialIcon.CLOSE
                font.family: L.Fonts.materialIcons
                font.pixelSize: 40 * card.dp
                color: L.Palette.gray2
                MouseArea { anchors.fill: parent; anchors.margins: -16 * card.dp; onClicked: card.loadData() }
            }
        }
        Row {
            id: buttons
            width: parent.width
            height: 72 * card.dp
            ChooserButton {
                id: tagDisplay
                objectName: "tagDisplay"
                width: buttons.width - 2 * body.fieldWidth - 46 * card.dp
                align: Text.AlignLeft
                colour: L.Palette.gray2
                text: card.tagLabel
                onPressed: tagsCallout.open(tagDisplay, false)
            }
            ChooserButton {
                id: custom1Label
                objectName: "custom1Label"
                visible: card.columnButtonsVisible
                width: body.fieldWidth
                text: card.custom1Label
                onPressed: {
                    custom1LabelCallout.selectedItem = card.custom1Label
                    custom1LabelCallout.open(custom1Label, true)
                }
            }
            ChooserButton {
                id: custom2Label
                objectName: "custom2Label"
                visible: card.columnButtonsVisible
                width: body.fieldWidth
                text: card.custom2Label
                onPressed: {
                    custom2LabelCallout.selectedItem = card.custom2Label
                    custom2LabelCallout.open(custom2Label, true)
                }
            }
        }
        L.SectionList {
            id: locationsList
            objectName: "locationsList"
            width: parent.width
            height: body.height - searchGroup.height - buttons.height - totalsGroup.height
            sectionField: "tagVO"
            dataProvider: card.locationsListModel
            itemRenderer: Component {
                // The row's own `card` would shadow the card's id.
                LU.LocationsListRenderer { card: body.host }
            }
            onChange: (index, item) => card.locationsList_changeHandler(index)
            Connections {
                target: card
                function onSelectedIndexChanged() { locationsList.selectedIndex = card.selectedIndex }
            }
        }
        Rectangle {
            id: totalsGroup
            objectName: "totalsGroup"
            width: parent.width
            height: 80 * card.dp
            color: L.Palette.light
            visible: card.columnButtonsVisible
            BU.Label {
                x: 20 * card.dp
                anchors.verticalCenter: parent.verticalCenter
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 26 * card.dp
                color: L.Palette.gray2
                text: L.ReportTexts.text("totals")
            }
            BU.Label {
                objectName: "totals1Label"
                x: parent.width - 2 * body.fieldWidth - 46 * card.dp
                width: body.fieldWidth
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 26 * card.dp
                color: L.Palette.black
                text: card.totals1Label
            }
            BU.Label {
                objectName: "totals2Label"
                x: parent.width - body.fieldWidth - 46 * card.dp
                width: body.fieldWidth
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 26 * card.dp
                color: text.indexOf(")") >= 0 ? L.Palette.red : L.Palette.green
                text: card.totals2Label
            }
        }
    }

    LU.ListCallout {
        id: custom1LabelCallout
        objectName: "custom1LabelCallout"
        dataProvider: card.custom1Labels
        labelFunction: function (row) { return row ? String(row) : "" }
        onMouseDownOutside: close(false)
        onClosed: (commit, data) => { if (commit && data) card.chooseMetric(String(data)) }
    }
    LU.ListCallout {
        id: custom2LabelCallout
        objectName: "custom2LabelCallout"
        dataProvider: card.custom2Labels
        labelFunction: function (row) { return row ? String(row) : "" }
        onMouseDownOutside: close(false)
        onClosed: (commit, data) => { if (commit && data) card.chooseComparison(String(data)) }
    }
    LU.ListCallout {
        id: tagsCallout
        objectName: "tagsCallout"
        dataProvider: card.tags
        labelFunction: function (row) { return card.tagLabelFunc(row) }
        onMouseDownOutside: close(false)
        onClosed: (commit, data) => { if (commit && data) card.chooseTag(data) }
    }
    onSearchTextChanged: if (searchInput.text !== searchText) searchInput.text = searchText
}
