import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// One invoice line: the item's texts, the VIN with its picker, cases with the credit switch,
// units in case, the three costs and the discount with its unit; Undo and Save at the bottom.
L.EditInvoiceItemCard {
    id: card
    readonly property real dp: B.Density.scale
    readonly property real gap: 20 * dp
    readonly property var ed: editor
    titleText: L.ReportTexts.text("invoice_item_title")

    component Caption: BU.Label {
        width: parent ? parent.width : 0
        topPadding: 12 * card.dp
        font.family: L.Fonts.text
        font.pixelSize: 22 * card.dp
        color: L.Palette.gray2
        elide: Text.ElideRight
    }
    component ErrorText: BU.Label {
        width: parent ? parent.width : 0
        visible: text !== ""
        wrapMode: Text.Wrap
        font.family: L.Fonts.text
        font.pixelSize: 22 * card.dp
        color: L.Palette.red
    }
    // A typed field: shows the editor's text, hands every edit over and commits when it is left.
    component EditField: B.MobileTextInput {
        id: field
        property string value
        signal edited(string typed)
        signal committed()
        width: parent ? parent.width : 0
        softKeyboardType: "decimal"
        text: value
        onChange: if (text !== value) edited(text)
        onValueCommit: {
            // Left because the card went: what was typed is dropped with it.
            if (card.visible)
                committed()
            text = Qt.binding(() => field.value)
        }
        onFocusIn: selectAll()
    }
    component InfoRow: Item {
        property string caption
        property string value
        width: parent ? parent.width : 0
        height: 52 * card.dp
        BU.Label {
            id: infoCaption
            width: parent.width * 0.35
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.family: L.Fonts.text
            font.pixelSize: 24 * card.dp
            color: L.Palette.gray2
            text: parent.caption
        }
        BU.Label {
            x: infoCaption.width
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            font.family: L.Fonts.text
            font.pixelSize: 28 * card.dp
            color: L.Palette.black
            text: parent.value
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
    component TextButton: BU.Label {
        property color tint: "#009ee1"
        signal pressed()
        font.family: L.Fonts.text
        font.bold: true
        font.pixelSize: 30 * card.dp
        color: enabled ? tint : L.Palette.gray2
        MouseArea { anchors.fill: parent; anchors.margins: -16 * card.dp; onClicked: parent.pressed() }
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
        TextButton {
            objectName: "undoButton"
            text: L.ReportTexts.text("undo")
            enabled: card.ed.hasChanges
            tint: L.Palette.black
            onPressed: card.pressUndo()
        },
        TextButton {
            objectName: "saveButton"
            text: L.ReportTexts.text("save")
            onPressed: card.pressSave()
        }
    ]

    Flickable {
        id: scroller
        objectName: "itemForm"
        anchors.fill: parent
        contentHeight: form.height + 2 * card.gap
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: form
            x: card.gap
            y: card.gap
            width: scroller.width - 2 * card.gap
            readonly property real half: (width - card.gap) / 2

            InfoRow { objectName: "upcInput"; caption: L.ReportTexts.text("invoice_item_upc"); value: card.ed.upcText }
            InfoRow { objectName: "nameInput"; caption: L.ReportTexts.text("invoice_item_name"); value: card.ed.nameText }
            InfoRow { objectName: "sizeInput"; caption: L.ReportTexts.text("invoice_item_size"); value: card.ed.sizeText }
            InfoRow {
                objectName: "retailInput"
                caption: L.ReportTexts.text("invoice_item_retail")
                value: card.ed.retailText
            }

            Caption { text: L.ReportTexts.text("invoice_item_vin") }
            Row {
                width: form.width
                spacing: 12 * card.dp
                EditField {
                    id: vinInput
                    objectName: "vinInput"
                    width: form.width - vinsButton.width - 12 * card.dp
                    softKeyboardType: "default"
                    value: card.ed.vinText
                    onEdited: (typed) => card.ed.vinText = typed
                    onCommitted: card.ed.commitVin()
                }
                Glyph {
                    id: vinsButton
                    objectName: "vinsButton"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: L.MaterialIcon.VIEW_LIST
                    visible: card.ed.vins.length > 0
                    onClicked: vinsLabelCallout.open(vinInput, true)
                }
            }
            ErrorText { objectName: "vinError"; text: card.ed.vinError }

            Row {
                width: form.width
                spacing: card.gap
                Column {
                    width: form.half
                    Caption { text: L.ReportTexts.text("invoice_item_cases") }
                    EditField {
                        objectName: "qtyInput"
                        softKeyboardType: "number"
                        value: card.ed.qtyText
                        onEdited: (typed) => card.ed.qtyText = typed
                        onCommitted: card.ed.commitQty()
                    }
                }
                Column {
                    width: form.half
                    Caption { text: L.ReportTexts.text("invoice_item_uic") }
                    EditField {
                        objectName: "uicInput"
                        softKeyboardType: "number"
                        value: card.ed.uicText
                        onEdited: (typed) => card.ed.uicText = typed
                        onCommitted: card.ed.commitUic()
                    }
                    ErrorText { objectName: "uicError"; text: card.ed.uicError }
                }
            }
            Item {
                width: form.width
                height: 64 * card.dp
                B.CheckBox {
                    id: creditLineCheckBox
                    objectName: "creditLineCheckBox"
                    anchors.verticalCenter: parent.verticalCenter
                    label: L.ReportTexts.text("invoice_item_credit")
                    skin: LU.CheckBoxSkin {}
                    selected: card.ed.creditLine
                    onClicked: {
                        card.ed.toggleCredit()
                        selected = Qt.binding(() => card.ed.creditLine)
                    }
                }
            }

            Row {
                width: form.width
                spacing: card.gap
                Column {
                    width: form.half
                    Caption { text: L.ReportTexts.text("invoice_item_unit_cost") }
                    EditField {
                        objectName: "unitCostInput"
                        value: card.ed.unitCostText
                        onEdited: (typed) => card.ed.unitCostText = typed
                        onCommitted: card.ed.commitUnitCost()
                    }
                    ErrorText { objectName: "unitCostError"; text: card.ed.unitCostError }
                }
                Column {
                    width: form.half
                    Caption { text: L.ReportTexts.text("invoice_item_case_cost") }
                    EditField {
                        objectName: "caseCostInput"
                        value: card.ed.caseCostText
                        onEdited: (typed) => card.ed.caseCostText = typed
                        onCommitted: card.ed.commitCaseCost()
                    }
                }
            }

            Row {
                width: form.width
                spacing: card.gap
                Column {
                    width: form.half
                    Caption { text: L.ReportTexts.text("invoice_item_discount") }
                    Row {
                        width: parent.width
                        spacing: 12 * card.dp
                        EditField {
                            objectName: "discountInput"
                            width: parent.width - unitDiscountInput.width - 12 * card.dp
                            value: card.ed.discountText
                            onEdited: (typed) => card.ed.discountText = typed
                            onCommitted: card.ed.commitDiscount()
                        }
                        Rectangle {
                            id: unitDiscountInput
                            objectName: "unitDiscountInput"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 80 * card.dp
                            height: 64 * card.dp
                            radius: 6 * card.dp
                            color: L.Palette.light
                            border.color: L.Palette.grayline
                            BU.Label {
                                anchors.centerIn: parent
                                font.family: L.Fonts.text
                                font.bold: true
                                font.pixelSize: 28 * card.dp
                                color: L.Palette.black
                                text: card.ed.discountUnit
                            }
                            MouseArea { anchors.fill: parent; onClicked: unitsLabelCallout.open(unitDiscountInput, true) }
                        }
                    }
                }
                Column {
                    width: form.half
                    Caption { text: L.ReportTexts.text("invoice_item_ext_cost") }
                    B.MobileTextInput {
                        objectName: "extCostInput"
                        width: parent.width
                        editable: false
                        text: card.ed.extCostText
                    }
                }
            }
            BU.Label {
                objectName: "requiredFieldsNoticeLabel"
                width: form.width
                topPadding: 16 * card.dp
                visible: card.ed.errorsShown
                wrapMode: Text.Wrap
                font.family: L.Fonts.text
                font.pixelSize: 24 * card.dp
                color: L.Palette.red
                text: L.ReportTexts.text("invoice_item_fix_fields")
            }
        }
    }

    LU.SearchableListCallout {
        id: vinsLabelCallout
        objectName: "vinsLabelCallout"
        dataProvider: card.ed.vins
        labelField: "vin"
        onMouseDownOutside: close()
        onClosed: {
            if (list.selectedIndex >= 0)
                card.ed.pickVin(list.selectedItem)
            list.selectedIndex = -1
        }
    }
    LU.ListCallout {
        id: unitsLabelCallout
        objectName: "unitsLabelCallout"
        dataProvider: card.ed.discountUnitsCollection
        onMouseDownOutside: close()
        onClosed: {
            card.ed.pickDiscountUnit(list.selectedIndex)
            list.selectedIndex = -1
        }
    }
}
