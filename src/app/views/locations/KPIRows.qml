import QtQuick
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The rows of a key-figure card: one report row per row of the card, its cells asked again at
// every redraw. A tap selects the row and hands it to the card, which clears the selection.
Column {
    id: rows
    property var card: null
    readonly property bool tablet: card ? card.tablet : false

    // A row's number of value columns is fixed when it is made, so a change of form factor (the
    // projection card learns it when it is wired) makes the rows again.
    Repeater {
        objectName: "dataList"
        model: rows.card ? rows.card.listDataProvider : []
        delegate: rows.tablet ? tabletRow : phoneRow
    }
    Component {
        id: phoneRow
        KPIRow {
            fieldsLabelFunctions: [(d) => rows.card.custom1LabelFunc(d), (d) => rows.card.custom2LabelFunc(d)]
        }
    }
    Component {
        id: tabletRow
        KPIRow {
            fieldsLabelFunctions: [(d) => rows.card.todayLabelFunction(d), (d) => rows.card.mtdLabelFunction(d),
                                   (d) => rows.card.ytdLabelFunction(d), (d) => rows.card.projectionLabelFunction(d)]
        }
    }

    component KPIRow: LU.MultiFieldsItemRenderer {
        id: row
        required property var modelData
        required property int index
        width: rows.width
        rowData: modelData
        labelField: "name"
        itemIndex: index
        lastRow: rows.card ? index === rows.card.listDataProvider.length - 1 : true
        selected: rows.card ? rows.card.selectedIndex === index : false
        pressed: tap.pressed
        selectionColor: L.Palette.light
        messageFunction: (d) => rows.card ? rows.card.lastYearMessage(d) : ""
        showDecoratorFunction: (d) => rows.card ? rows.card.showDecorator(d) : false
        Connections {
            target: rows.card
            function onRedrawn() { row.commitProperties() }
        }
        MouseArea {
            id: tap
            anchors.fill: parent
            onClicked: {
                rows.card.selectedIndex = row.index
                rows.card.dataList_changeHandler(row.index)
            }
        }
    }
}
