import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// One shift's report: header, fuel, summary, credit, other and miscellaneous sales, departments;
// accept, reject and undo in the footer, each confirmed in the pop-up.
L.ShiftReportCard {
    id: card
    readonly property real dp: B.Density.scale
    readonly property color blueMedium: "#009ee1"
    // The fuel columns' right edges: sales at the row's right inset, volume one column in.
    readonly property real fieldWidth: valueColumnWidth(width, 3)
    readonly property real rightPadding1: 46 * dp + fieldWidth
    titleText: L.ReportTexts.text("shift_report")
    popUp: confirmation
    onScrollToTop: flick.contentY = 0

    topNavigationAreaContent: [
        BU.Label {
            objectName: "closeButton"
            text: L.MaterialIcon.CLOSE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 50 * card.dp
            color: L.Palette.black
            MouseArea { anchors.fill: parent; anchors.margins: -20 * card.dp; onClicked: card.pressClose() }
        }
    ]
    bottomActionAreaContent: [
        LU.ShiftCardButton {
            objectName: "undoButton"
            visible: card.canUndo
            label: L.ReportTexts.text("shift_undo")
            tint: L.Palette.black2
            onActivated: card.pressUndo()
        },
        LU.ShiftCardButton {
            objectName: "rejectButton"
            visible: card.canReject
            label: L.ReportTexts.text("shift_reject")
            tint: L.Palette.red
            onActivated: card.pressReject()
        },
        LU.ShiftCardButton {
            objectName: "acceptButton"
            visible: card.canAccept
            label: L.ReportTexts.text("shift_accept")
            tint: L.Palette.green
            onActivated: card.pressAccept()
        }
    ]

    component Heading: BU.Label {
        x: 20 * card.dp
        topPadding: 24 * card.dp
        bottomPadding: 8 * card.dp
        font.family: L.Fonts.text
        font.bold: true
        font.pixelSize: 28 * card.dp
        color: L.Palette.black
    }
    component ColumnHeads: Item {
        id: heads
        property var titles: []
        width: body.width
        height: 44 * card.dp
        Repeater {
            model: heads.titles
            BU.Label {
                required property string modelData
                required property int index
                // Limited to one value column's width.
                width: Math.min(implicitWidth, card.fieldWidth)
                x: body.width - 46 * card.dp - (heads.titles.length - index) * card.fieldWidth + card.fieldWidth - width
                elide: Text.ElideRight
                font.family: L.Fonts.condensed
                font.pixelSize: 22 * card.dp
                color: L.Palette.gray2
                text: modelData
            }
        }
    }
    component Block: Repeater {
        LU.MultiFieldsItemRenderer {
            required property var item
            required property int index
            width: body.width
            rowData: item
            labelField: "caption"
            itemIndex: index
            // Report rows open nothing: no caret.
            showDecoratorFunction: function (d) { return false }
            fieldsLabelFunctions: [function (d) { return d ? d.value1 : "" }, function (d) { return d ? d.value2 : "" },
                                   function (d) { return d ? d.value3 : "" }]
        }
    }

    Flickable {
        id: flick
        objectName: "body"
        anchors.fill: parent
        contentHeight: body.height
        clip: true
        Column {
            id: body
            width: flick.width
            // The shift: number, start and end.
            Item {
                width: parent.width
                height: 120 * card.dp
                Column {
                    x: 20 * card.dp
                    anchors.verticalCenter: parent.verticalCenter
                    BU.Label {
                        objectName: "shiftNumber"
                        font.family: L.Fonts.text
                        font.bold: true
                        font.pixelSize: 32 * card.dp
                        color: L.Palette.black
                        text: card.shiftNumber ? L.ReportTexts.text("shift_number") + " " + card.shiftNumber : ""
                    }
                    BU.Label {
                        objectName: "period"
                        font.family: L.Fonts.text
                        font.pixelSize: 24 * card.dp
                        color: L.Palette.gray2
                        text: card.startText || card.endText ? card.startText + " – " + card.endText : ""
                    }
                }
            }
            Column {
                width: parent.width
                // Without the right the fuel rows hide as well as the total.
                visible: card.showFuelInfo && card.fuelProducts.length > 0
                Heading { text: L.ReportTexts.text("fuel_products") }
                ColumnHeads {
                    titles: [L.ReportTexts.text("column_price"), L.ReportTexts.text("column_volume"), L.ReportTexts.text("column_sales")]
                }
                Block { model: card.fuelProducts }
            }
            Column {
                width: parent.width
                visible: card.summaryRows.length > 0 || (card.showFuelInfo && card.hasTotalFuel)
                Heading { text: L.ReportTexts.text("sales_summary") }
                Rectangle {
                    objectName: "fuelRule"
                    visible: card.showFuelInfo && card.hasTotalFuel
                    width: parent.width
                    height: 2
                    color: L.Palette.gray
                }
                Item {
                    objectName: "totalFuel"
                    visible: card.showFuelInfo && card.hasTotalFuel
                    width: parent.width
                    height: 70 * card.dp
                    BU.Label {
                        x: 20 * card.dp
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: L.Fonts.text
                        font.pixelSize: 28 * card.dp
                        color: card.blueMedium
                        text: L.ReportTexts.text("total_fuel")
                    }
                    BU.Label {
                        anchors.right: parent.right
                        anchors.rightMargin: card.rightPadding1
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: L.Fonts.text
                        font.pixelSize: 28 * card.dp
                        color: card.blueMedium
                        text: card.totalFuelVolume
                    }
                    BU.Label {
                        anchors.right: parent.right
                        anchors.rightMargin: 46 * card.dp
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: L.Fonts.text
                        font.pixelSize: 28 * card.dp
                        color: card.blueMedium
                        text: card.totalFuelSales
                    }
                }
                Repeater {
                    model: card.summaryRows
                    Item {
                        required property var item
                        width: body.width
                        height: 64 * card.dp
                        BU.Label {
                            x: 20 * card.dp
                            width: parent.width * 0.6
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            font.family: L.Fonts.text
                            font.pixelSize: 28 * card.dp
                            color: parent.item.emphasis ? card.blueMedium : L.Palette.black
                            text: parent.item.caption
                        }
                        BU.Label {
                            anchors.right: parent.right
                            anchors.rightMargin: 46 * card.dp
                            anchors.verticalCenter: parent.verticalCenter
                            font.family: L.Fonts.text
                            font.pixelSize: 28 * card.dp
                            color: parent.item.emphasis ? card.blueMedium : L.Palette.black
                            text: parent.item.value1
                        }
                    }
                }
            }
            Column {
                width: parent.width
                visible: card.creditSales.length > 0
                Heading { text: L.ReportTexts.text("credit_sales") }
                ColumnHeads { titles: ["", L.ReportTexts.text("column_count"), L.ReportTexts.text("column_amount")] }
                Block { model: card.creditSales }
            }
            Column {
                width: parent.width
                visible: card.otherSales.length > 0
                Heading { text: L.ReportTexts.text("other_sales") }
                ColumnHeads { titles: ["", L.ReportTexts.text("column_count"), L.ReportTexts.text("column_amount")] }
                Block { model: card.otherSales }
            }
            Column {
                width: parent.width
                visible: card.miscellaneous.length > 0
                Heading { text: L.ReportTexts.text("miscellaneous_summary") }
                ColumnHeads { titles: ["", L.ReportTexts.text("column_count"), L.ReportTexts.text("column_amount")] }
                Block { model: card.miscellaneous }
            }
            Column {
                width: parent.width
                visible: card.departments.length > 0
                Heading { text: L.ReportTexts.text("department_sales") }
                ColumnHeads {
                    titles: [L.ReportTexts.text("column_gpm"), L.ReportTexts.text("column_profit"), L.ReportTexts.text("column_amount")]
                }
                Block { model: card.departments }
            }
            Item { width: 1; height: 30 * card.dp }
        }
    }

    LU.ShiftConfirmationPopUp {
        id: confirmation
        objectName: "confirmation"
    }
}
