import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// One document: the form or the comments, the page strip, close, comments and save.
L.DocflowDocumentCard {
    id: card
    readonly property real dp: B.Density.scale
    readonly property real gap: 20 * dp

    onScrollCommentsToEnd: commentsFlick.contentY = Math.max(0, commentsFlick.contentHeight - commentsFlick.height)
    onFocusCleared: card.forceActiveFocus()
    onDatePopUpRequested: (preset) => {
        datePicker.selectedDate = preset
        datePicker.open(card, true)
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
    topActionAreaContent: [
        BU.Label {
            objectName: "commentsButton"
            text: L.ReportTexts.text("doc_comments")
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 30 * card.dp
            color: card.commentsShown ? "#009ee1" : L.Palette.black
            MouseArea { anchors.fill: parent; anchors.margins: -16 * card.dp; onClicked: card.pressComments() }
        },
        BU.Label {
            objectName: "saveButton"
            text: L.ReportTexts.text("doc_save")
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 30 * card.dp
            color: "#009ee1"
            MouseArea { anchors.fill: parent; anchors.margins: -16 * card.dp; onClicked: card.pressSave() }
        }
    ]

    component Caption: BU.Label {
        width: parent ? parent.width : 0
        topPadding: 14 * card.dp
        font.family: L.Fonts.text
        font.pixelSize: 22 * card.dp
        color: L.Palette.gray2
        elide: Text.ElideRight
    }
    // A typed field: its whole text is selected when it takes the focus.
    component TypedField: B.MobileTextInput {
        width: parent ? parent.width : 0
        onFocusIn: selectAll()
    }
    // A field the pickers fill.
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

    Item {
        id: body
        // The card's body area, below its header.
        anchors.fill: parent

        Flickable {
            id: formFlick
            objectName: "form"
            visible: !card.commentsShown
            x: card.gap
            width: body.width - 2 * card.gap
            height: body.height - strip.height - card.gap
            contentHeight: form.height + card.gap
            clip: true
            Column {
                id: form
                width: formFlick.width
                Caption { text: L.ReportTexts.text("date") }
                PickedField {
                    id: dateField
                    fieldName: "dateField"
                    text: card.dateText
                    onPressed: card.pressDate()
                }
                Caption { text: L.ReportTexts.text("shift_n") }
                TypedField {
                    objectName: "shiftField"
                    softKeyboardType: "number"
                    text: card.shiftText
                    onChange: card.shiftText = text
                }
                Caption { text: L.ReportTexts.text("doc_vendor") }
                PickedField {
                    id: vendorField
                    fieldName: "vendorField"
                    text: card.vendorText
                    onPressed: if (card.mayPickVendor()) vendorCallout.open(vendorField, true)
                }
                Caption { text: L.ReportTexts.text("doc_document_number") }
                TypedField {
                    objectName: "documentNumberField"
                    text: card.documentNumberText
                    onChange: card.documentNumberText = text
                }
                Caption { visible: card.categoryVisible; text: L.ReportTexts.text("doc_expense_category") }
                PickedField {
                    id: categoryField
                    fieldName: "categoryField"
                    visible: card.categoryVisible
                    text: card.categoryText
                    onPressed: if (card.mayPickCategory()) categoryCallout.open(categoryField, true)
                }
                Caption { text: L.ReportTexts.text("doc_total_cost") }
                TypedField {
                    objectName: "totalCostField"
                    softKeyboardType: "decimal"
                    text: card.totalCostText
                    onChange: card.totalCostText = text
                }
                Caption { text: L.ReportTexts.text("doc_method_of_payment") }
                PickedField {
                    fieldName: "paymentField"
                    text: card.paymentText
                    onPressed: card.pressPayment()
                }
                Caption { visible: card.checkNumberVisible; text: L.ReportTexts.text("doc_check_number") }
                TypedField {
                    objectName: "checkNumberField"
                    visible: card.checkNumberVisible
                    text: card.checkNumberText
                    onChange: card.checkNumberText = text
                }
            }
        }

        Item {
            id: commentsPanel
            objectName: "commentsPanel"
            visible: card.commentsShown
            x: card.gap
            width: body.width - 2 * card.gap
            height: formFlick.height
            Flickable {
                id: commentsFlick
                width: parent.width
                height: parent.height - sendRow.height - card.gap
                contentHeight: commentsColumn.height
                clip: true
                Column {
                    id: commentsColumn
                    width: commentsFlick.width
                    spacing: 12 * card.dp
                    Repeater {
                        model: card.comments
                        LU.DocumentCommentGroup {
                            required property var modelData
                            objectName: "commentGroup"
                            width: commentsColumn.width
                            comment: modelData
                            Component.onCompleted: populate()
                        }
                    }
                }
            }
            Row {
                id: sendRow
                anchors.bottom: parent.bottom
                width: parent.width
                height: 70 * card.dp
                spacing: card.gap
                B.MobileTextInput {
                    objectName: "commentField"
                    width: parent.width - sendLabel.width - card.gap
                    anchors.verticalCenter: parent.verticalCenter
                    prompt: L.ReportTexts.text("doc_comment_prompt")
                    text: card.commentText
                    onChange: card.commentText = text
                }
                BU.Label {
                    id: sendLabel
                    objectName: "sendButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: L.ReportTexts.text("doc_send")
                    font.family: L.Fonts.text
                    font.bold: true
                    font.pixelSize: 28 * card.dp
                    color: "#009ee1"
                    MouseArea { anchors.fill: parent; anchors.margins: -16 * card.dp; onClicked: card.pressSendComment() }
                }
            }
        }

        LU.ImagesListGroup {
            id: strip
            objectName: "pageStrip"
            anchors.bottom: body.bottom
            width: body.width
            height: implicitHeight
            documentVO: card.documentVO
            imagesCollection: card.imagesCollection
            newImagesCollection: card.newImagesCollection
        }
    }

    LU.SearchableListCallout {
        id: vendorCallout
        objectName: "vendorCallout"
        dataProvider: card.vendorChoices
        labelField: "name"
        onMouseDownOutside: close()
        onClosed: if (list.selectedIndex >= 0) card.chooseVendor(list.selectedItem)
    }
    LU.SearchableListCallout {
        id: categoryCallout
        objectName: "categoryCallout"
        dataProvider: card.categoryChoices
        labelField: "name"
        onMouseDownOutside: close()
        onClosed: if (list.selectedIndex >= 0) card.chooseCategory(list.selectedItem)
    }
    LU.DateTimePickerPopUp {
        id: datePicker
        objectName: "datePicker"
        displayMode: "date"
        // Only OK sets the date.
        onClosed: (commit) => { if (commit) card.setChosenDate(datePicker.selectedDate) }
    }
}
