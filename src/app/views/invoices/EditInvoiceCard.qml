import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// One invoice: the header, the search row (clear, scan, search), the lines, the totals with the
// other charges and the vendor; Save, Accept and Reject at the bottom.
L.EditInvoiceCard {
    id: card
    readonly property real dp: B.Density.scale
    readonly property real gap: 20 * dp
    titleText: isNew ? L.ReportTexts.text("invoice_new_title") : L.ReportTexts.text("invoice_title")
    subTitleText: idText

    onDatePopUpRequested: (preset) => {
        dateTimePicker.selectedDate = preset
        dateTimePicker.open(card, true)
    }
    onConfirmationRequested: (kind, title, message, buttons) => {
        confirmation.kind = kind
        confirmation.title = title
        confirmation.message = message
        confirmation.buttons = buttons
        // Over the button that asked, as the app's other alerts stand over their control.
        confirmation.open(kind === L.EditInvoiceCard.Accept ? acceptInvoiceButton
                          : kind === L.EditInvoiceCard.Reject ? rejectInvoiceButton : saveButton, true)
    }

    component Caption: BU.Label {
        width: parent ? parent.width : 0
        topPadding: 10 * card.dp
        font.family: L.Fonts.text
        font.pixelSize: 22 * card.dp
        color: L.Palette.gray2
        elide: Text.ElideRight
    }
    // A field the pickers fill; a tap asks the card.
    component PickedField: Item {
        id: picked
        property alias text: shown.text
        property string fieldName
        signal pressed()
        width: parent ? parent.width : 0
        height: 64 * card.dp
        B.MobileTextInput {
            id: shown
            objectName: picked.fieldName
            anchors.fill: parent
            editable: false
        }
        MouseArea { anchors.fill: parent; onClicked: picked.pressed() }
    }
    component TypedField: B.MobileTextInput {
        id: typed
        property string value
        signal committed(string typedText)
        width: parent ? parent.width : 0
        text: value
        onValueCommit: {
            // Left because the card went: what was typed is dropped with it.
            if (card.visible)
                committed(text)
            text = Qt.binding(() => typed.value)
        }
    }
    component Glyph: Rectangle {
        id: glyph
        property string icon
        signal clicked()
        width: 64 * card.dp
        height: 64 * card.dp
        radius: 6 * card.dp
        color: glyphTouch.pressed ? L.Palette.grayline : L.Palette.light
        border.color: L.Palette.grayline
        BU.Label {
            anchors.centerIn: parent
            text: glyph.icon
            font.family: L.Fonts.materialIcons
            font.pixelSize: 36 * card.dp
            color: L.Palette.black
        }
        MouseArea { id: glyphTouch; anchors.fill: parent; onClicked: glyph.clicked() }
    }
    component BarButton: BU.Label {
        property color tint: "#009ee1"
        signal pressed()
        font.family: L.Fonts.text
        font.bold: true
        font.pixelSize: 30 * card.dp
        color: enabled ? tint : L.Palette.gray
        MouseArea { anchors.fill: parent; anchors.margins: -16 * card.dp; enabled: parent.enabled; onClicked: parent.pressed() }
    }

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
        BarButton {
            id: rejectInvoiceButton
            objectName: "rejectInvoiceButton"
            visible: card.canDecide
            enabled: !card.busy
            tint: L.Palette.red
            text: L.ReportTexts.text("reject")
            onPressed: card.pressReject()
        },
        BarButton {
            id: acceptInvoiceButton
            objectName: "acceptInvoiceButton"
            visible: card.canDecide
            enabled: !card.busy
            tint: L.Palette.green
            text: L.ReportTexts.text("accept")
            onPressed: card.pressAccept()
        },
        BarButton {
            id: saveButton
            objectName: "saveButton"
            enabled: !card.busy
            text: L.ReportTexts.text("save")
            onPressed: card.pressSave()
        }
    ]

    Item {
        id: body
        anchors.fill: parent

        Grid {
            id: baseDataGroup
            objectName: "baseDataGroup"
            x: card.gap
            width: body.width - 2 * card.gap
            columns: width > 1000 * card.dp ? 3 : 2
            columnSpacing: card.gap
            readonly property real cell: (width - (columns - 1) * columnSpacing) / columns
            Column {
                width: baseDataGroup.cell
                Caption { text: L.ReportTexts.text("invoice_vendor") }
                PickedField {
                    id: vendorInput
                    fieldName: "vendorInput"
                    text: card.vendorText
                    onPressed: if (card.mayPickVendor()) vendorsLabelCallout.open(vendorInput, true)
                }
            }
            Column {
                width: baseDataGroup.cell
                Caption { text: L.ReportTexts.text("invoice_number") }
                TypedField {
                    objectName: "idInput"
                    editable: card.numberEditable
                    value: card.idText
                    onCommitted: (typedText) => card.commitNumber(typedText)
                }
            }
            Column {
                width: baseDataGroup.cell
                Caption { text: L.ReportTexts.text("invoice_date") }
                PickedField {
                    fieldName: "dateTextInput"
                    text: card.dateText
                    onPressed: card.pressDate()
                }
            }
            Column {
                width: baseDataGroup.cell
                Caption { text: L.ReportTexts.text("doc_method_of_payment") }
                PickedField {
                    fieldName: "mopTextInput"
                    text: card.mopText
                    onPressed: card.pressMop()
                }
            }
            Column {
                width: baseDataGroup.cell
                Caption { text: L.ReportTexts.text("doc_check_number") }
                TypedField {
                    objectName: "checkNumberTextInput"
                    value: card.checkNumberText
                    onCommitted: (typedText) => card.commitCheckNumber(typedText)
                }
            }
        }

        Row {
            id: searchGroup
            objectName: "searchGroup"
            anchors.top: baseDataGroup.bottom
            anchors.topMargin: card.gap
            x: card.gap
            width: body.width - 2 * card.gap
            spacing: 12 * card.dp
            Item {
                width: searchGroup.width - 2 * (64 + 12) * card.dp
                height: 64 * card.dp
                B.MobileTextInput {
                    id: searchInput
                    objectName: "searchInput"
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    prompt: L.ReportTexts.text("invoice_search_prompt")
                    text: card.searchText
                    onChange: card.searchText = text
                }
                BU.Label {
                    objectName: "clearLabel"
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * card.dp
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.searchText !== ""
                    text: L.MaterialIcon.CLOSE
                    font.family: L.Fonts.materialIcons
                    font.pixelSize: 34 * card.dp
                    color: L.Palette.gray2
                    MouseArea { anchors.fill: parent; anchors.margins: -12 * card.dp; onClicked: card.clearSearch() }
                }
            }
            Glyph {
                objectName: "scanLabel"
                anchors.verticalCenter: parent.verticalCenter
                icon: L.MaterialIcon.BARCODE_SCAN
                onClicked: card.pressScan()
            }
            Glyph {
                objectName: "searchLabel"
                anchors.verticalCenter: parent.verticalCenter
                icon: L.MaterialIcon.SEARCH
                onClicked: card.pressSearch()
            }
        }

        ListView {
            id: invoiceItemsList
            objectName: "invoiceItemsList"
            anchors.top: searchGroup.bottom
            anchors.topMargin: card.gap
            anchors.bottom: totals.top
            width: body.width
            clip: true
            currentIndex: -1
            model: card.invoiceModel ? card.invoiceModel.items : null
            delegate: LU.InvoiceItemItemRenderer {
                required property var item
                required property int index
                width: ListView.view.width
                rowData: item
                allowDelete: card.allowDeleteItems
                // A tap opens the line; the list keeps no selection.
                MouseArea { z: -1; anchors.fill: parent; onClicked: card.pressLine(index) }
            }
        }
        BU.Label {
            objectName: "noLinesLabel"
            anchors.centerIn: invoiceItemsList
            width: body.width - 2 * card.gap
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: invoiceItemsList.count === 0
            font.family: L.Fonts.text
            font.pixelSize: 26 * card.dp
            color: L.Palette.gray
            text: L.ReportTexts.text("invoice_no_lines")
        }

        Rectangle {
            id: totals
            objectName: "totalsGroup"
            anchors.bottom: body.bottom
            width: body.width
            height: totalsColumn.height + card.gap
            color: L.Palette.light
            Rectangle { width: parent.width; height: Math.max(1, card.dp); color: L.Palette.grayline }
            Column {
                id: totalsColumn
                x: card.gap
                y: card.gap / 2
                width: parent.width - 2 * card.gap
                Repeater {
                    model: [
                        { name: "totalLabel", caption: L.ReportTexts.text("invoice_total"), value: card.totalCostText },
                        { name: "totalQtyLabel", caption: L.ReportTexts.text("invoice_total_qty"), value: card.totalQtyText },
                        { name: "otherChargesLabel", caption: L.ReportTexts.text("invoice_other_charges"),
                          value: card.otherChargesText },
                        { name: "vendorNameLabel", caption: L.ReportTexts.text("invoice_vendor"), value: card.vendorText }
                    ]
                    Item {
                        required property var modelData
                        objectName: modelData.name
                        width: totalsColumn.width
                        height: 40 * card.dp
                        BU.Label {
                            id: totalCaption
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.4
                            elide: Text.ElideRight
                            font.family: L.Fonts.text
                            font.pixelSize: 24 * card.dp
                            color: L.Palette.gray2
                            text: parent.modelData.caption
                        }
                        BU.Label {
                            objectName: "value"
                            anchors.verticalCenter: parent.verticalCenter
                            x: totalCaption.width
                            width: parent.width - x
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                            font.family: L.Fonts.text
                            font.bold: parent.modelData.name === "totalLabel"
                            font.pixelSize: 26 * card.dp
                            color: L.Palette.black
                            text: parent.modelData.value
                        }
                    }
                }
            }
        }
    }

    LU.SearchableListCallout {
        id: vendorsLabelCallout
        objectName: "vendorsLabelCallout"
        dataProvider: card.vendorChoices
        labelField: "name"
        onMouseDownOutside: close()
        onClosed: {
            if (list.selectedIndex >= 0)
                card.chooseVendor(list.selectedItem)
            list.selectedIndex = -1
        }
    }
    LU.DateTimePickerPopUp {
        id: dateTimePicker
        objectName: "dateTimePicker"
        displayMode: "date"
        // Either button: the pop-up's date (unchanged after its cancel).
        onClosed: card.setChosenDate(dateTimePicker.selectedDate)
    }
    LU.AlertCallout {
        id: confirmation
        objectName: "confirmationCallout"
        property int kind: -1
        onClosed: (commit, data) => card.answerConfirmation(kind, commit ? data : -1)
    }
}
