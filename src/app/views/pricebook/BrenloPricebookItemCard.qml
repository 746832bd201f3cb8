import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The item card: picture and UPC-A symbol on top, then the eight text fields and the two pickers;
// back and Save in the header, count and shelf tag in the bottom bar. A field the user may not
// change hands its focus back to the card (the card asks for the right).
L.BrenloPricebookItemCard {
    id: card
    objectName: "itemCard"
    readonly property real dp: B.Density.scale
    readonly property var item: pricebookItem
    readonly property real gap: 20 * dp
    readonly property var token: imageUrl !== "" ? B.ImageDataCache.getImageData(imageUrl) : null
    anchors.fill: parent

    component Caption: BU.Label {
        font.family: L.Fonts.condensed
        font.pixelSize: 24 * card.dp
        color: L.Palette.gray2
    }
    // One text field with its caption; `control` names the right the card tests on focus.
    component Entry: Column {
        id: entry
        property string caption
        property string control
        property string value
        property string keyboard: "default"
        property alias input: field
        signal committed(string text)
        spacing: 6 * card.dp
        Caption { text: entry.caption }
        B.MobileTextInput {
            id: field
            objectName: entry.objectName + "Field"
            width: entry.width
            softKeyboardType: entry.keyboard
            text: entry.value
            property bool editing: false
            onFocusIn: {
                editing = card.mayUse(entry.control)
                if (!editing)
                    card.forceActiveFocus()
            }
            onFocusOut: {
                // A field refused on focus was never edited: nothing to take, nothing to ask again.
                if (editing)
                    entry.committed(text)
                editing = false
                text = Qt.binding(() => entry.value)
            }
        }
    }
    component Picker: Rectangle {
        id: picker
        property string text
        property string clearName
        signal pressed
        signal cleared
        height: 72 * card.dp
        radius: 6 * card.dp
        color: L.Palette.white
        border.color: L.Palette.grayline
        BU.Label {
            x: 16 * card.dp
            width: parent.width - x - 64 * card.dp
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: picker.text !== "" ? picker.text : qsTrId("item_none_chosen")
            font.family: L.Fonts.text
            font.pixelSize: 28 * card.dp
            color: picker.text !== "" ? L.Palette.black : L.Palette.gray2
        }
        MouseArea { anchors.fill: parent; onClicked: picker.pressed() }
        BU.Label {
            objectName: picker.clearName
            anchors.right: parent.right
            anchors.rightMargin: 16 * card.dp
            anchors.verticalCenter: parent.verticalCenter
            visible: picker.text !== ""
            text: L.MaterialIcon.CLOSE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 34 * card.dp
            color: L.Palette.gray2
            MouseArea { anchors.fill: parent; anchors.margins: -12 * card.dp; onClicked: picker.cleared() }
        }
    }
    component BarButton: Item {
        id: barButton
        property string caption
        property string glyph
        property color tint: L.Palette.black
        signal clicked
        implicitWidth: row.width + 32 * card.dp
        implicitHeight: 88 * card.dp
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8 * card.dp
            BU.Label {
                visible: barButton.glyph !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: barButton.glyph
                font.family: L.Fonts.materialIcons
                font.pixelSize: 40 * card.dp
                color: barButton.tint
            }
            BU.Label {
                visible: barButton.caption !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: barButton.caption
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 28 * card.dp
                color: barButton.tint
            }
        }
        MouseArea { anchors.fill: parent; onClicked: barButton.clicked() }
    }

    topNavigationAreaContent: [
        BarButton {
            objectName: "backButton"
            glyph: L.MaterialIcon.ARROW_LEFT
            onClicked: card.backButton_clickHandler()
        }
    ]
    topActionAreaContent: [
        BarButton {
            objectName: "saveButton"
            glyph: L.MaterialIcon.CONTENT_SAVE
            caption: qsTrId("item_save")
            tint: card.isLoading ? L.Palette.gray2 : L.Palette.green
            onClicked: {
                // A field still being typed in is taken first, as leaving it would.
                card.forceActiveFocus()
                card.saveButton_clickHandler()
            }
        }
    ]
    bottomAreaContent: [
        BarButton {
            id: countButton
            objectName: "inventoryCountButton"
            glyph: L.MaterialIcon.PROGRESS_CHECK
            caption: qsTrId("item_count")
            opacity: (L.UMController.revision, card.hasRight("count")) && card.item ? 1 : 0.4
            onClicked: card.inventoryCountButton_clickHandler()
        },
        BarButton {
            objectName: "shelfTagsButton"
            glyph: L.MaterialIcon.TAG
            caption: qsTrId("item_shelf_tags")
            opacity: (L.UMController.revision, card.hasRight("shelfTags")) && card.item ? 1 : 0.4
            onClicked: card.shelfTagsButton_clickHandler()
        }
    ]

    Rectangle { anchors.fill: parent; color: L.Palette.white }

    Flickable {
        id: scroller
        objectName: "itemScroller"
        anchors.fill: parent
        contentHeight: form.height + 2 * card.gap
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: form
            x: card.gap
            y: card.gap
            width: scroller.width - 2 * card.gap
            spacing: 16 * card.dp
            readonly property real half: (width - 16 * card.dp) / 2

            Row {
                width: parent.width
                spacing: card.gap
                Rectangle {
                    id: picture
                    width: 200 * card.dp
                    height: 200 * card.dp
                    radius: 8 * card.dp
                    color: L.Palette.light
                    border.color: L.Palette.grayline
                    BU.Label {
                        anchors.centerIn: parent
                        visible: itemImage.status !== Image.Ready
                        text: L.MaterialIcon.IMAGE
                        font.family: L.Fonts.materialIcons
                        font.pixelSize: 80 * card.dp
                        color: L.Palette.grayline
                    }
                    Image {
                        id: itemImage
                        objectName: "itemImage"
                        anchors.fill: parent
                        anchors.margins: 8 * card.dp
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        source: card.devicePictureUrl.toString() !== "" ? card.devicePictureUrl
                                                                        : card.token ? card.token.url : ""
                    }
                    MouseArea { anchors.fill: parent; onClicked: card.itemImage_clickHandler(card.token) }
                    Row {
                        objectName: "itemSourceControl"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 4 * card.dp
                        spacing: 4 * card.dp
                        Repeater {
                            model: [{ name: "cameraButton", glyph: L.MaterialIcon.CAMERA },
                                    { name: "galleryButton", glyph: L.MaterialIcon.FOLDER_IMAGE }]
                            Rectangle {
                                required property var modelData
                                objectName: modelData.name
                                width: 56 * card.dp
                                height: 56 * card.dp
                                radius: 28 * card.dp
                                color: L.Palette.white
                                border.color: L.Palette.grayline
                                BU.Label {
                                    anchors.centerIn: parent
                                    text: parent.modelData.glyph
                                    font.family: L.Fonts.materialIcons
                                    font.pixelSize: 32 * card.dp
                                    color: L.Palette.black
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: parent.modelData.name === "cameraButton" ? card.itemSourceControl_cameraHandler()
                                                                                       : card.itemSourceControl_galleryHandler()
                                }
                            }
                        }
                    }
                }
                Column {
                    id: barcodeGroup
                    objectName: "barcodeGroup"
                    width: parent.width - picture.width - card.gap
                    spacing: 8 * card.dp
                    Item {
                        width: parent.width
                        height: 130 * card.dp
                        visible: card.barcodeText !== ""
                        // Made only with a code: a symbol without one cannot be drawn.
                        Loader {
                            id: symbolHolder
                            anchors.fill: parent
                            active: card.barcodeText !== ""
                            sourceComponent: L.UPC {
                                id: symbol
                                objectName: "barcode"
                                // 220 authored pixels wide at a horizontal scale of 2.4, narrower when the room is.
                                readonly property real fit: Math.min(symbolHolder.width / (220 * card.dp), 1)
                                barCodeText: card.barcodeText
                                barCodeHeight: 130
                                addLabel: false
                                width: 220 / 2.4
                                height: 130
                                x: (symbolHolder.width - 220 * card.dp * symbol.fit) / 2
                                transform: Scale {
                                    xScale: 2.4 * card.dp * symbol.fit
                                    yScale: card.dp
                                }
                            }
                        }
                    }
                    BU.Label {
                        id: barcodeUpcLabel
                        objectName: "barcodeUpcLabel"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: card.codeLabel + " " + (card.item ? card.item.product_full_code : "")
                        font.family: L.Fonts.text
                        font.pixelSize: 26 * card.dp
                        color: L.Palette.black
                    }
                    BU.Label {
                        objectName: "newItemLabel"
                        visible: card.isNewItem
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("item_new")
                        font.family: L.Fonts.text
                        font.bold: true
                        font.pixelSize: 24 * card.dp
                        color: L.Palette.green
                    }
                }
            }

            Entry {
                objectName: "nameInput"
                visible: card.showNameInput
                width: form.width
                caption: qsTrId("item_name")
                control: "name"
                value: card.item ? card.item.name : ""
                onCommitted: (text) => card.nameCommitted(text)
            }
            Entry {
                objectName: "crNameInput"
                visible: card.showCrNameInput
                width: form.width
                caption: qsTrId("item_crname")
                control: "crname"
                value: card.item ? card.item.crname : ""
                onCommitted: (text) => card.crNameCommitted(text)
            }
            Flow {
                width: form.width
                spacing: 16 * card.dp
                Entry {
                    objectName: "upcInput"
                    visible: card.showUPCAInput
                    width: form.half
                    caption: card.codeLabel
                    control: "upc"
                    keyboard: "number"
                    value: card.item ? card.item.upc : ""
                    onCommitted: (text) => card.upcInput_focusOutHandler(text)
                }
                Entry {
                    id: pluEntry
                    objectName: "pluInput"
                    visible: card.showPLUInput
                    width: form.half
                    caption: qsTrId("item_plu")
                    control: "plu"
                    keyboard: "number"
                    value: card.item ? card.item.plu : ""
                    onCommitted: (text) => { pluEntry.input.text = card.pluLabel_focusOutHandler(text) }
                }
                Entry {
                    objectName: "currentRetailInput"
                    visible: card.showCurrentRetail
                    width: form.half
                    caption: qsTrId("item_current_retail")
                    control: "price"
                    keyboard: "decimal"
                    value: card.item ? card.shownRetail(card.item.price) : ""
                    onCommitted: (text) => card.retailCommitted("price", text)
                }
                Entry {
                    objectName: "recommendedRetailInput"
                    visible: card.showRecomendedRetail
                    width: form.half
                    caption: qsTrId("item_recommended_retail")
                    control: "recommended_retail"
                    keyboard: "decimal"
                    value: card.item ? card.shownRetail(card.item.recommended_retail) : ""
                    onCommitted: (text) => card.retailCommitted("recommended_retail", text)
                }
                Entry {
                    objectName: "minRetailInput"
                    visible: card.showMinRetail
                    width: form.half
                    caption: qsTrId("item_min_retail")
                    control: "min_retail"
                    keyboard: "decimal"
                    value: card.item ? card.shownRetail(card.item.min_retail) : ""
                    onCommitted: (text) => card.retailCommitted("min_retail", text)
                }
                Entry {
                    objectName: "maxRetailInput"
                    visible: card.showMaxRetail
                    width: form.half
                    caption: qsTrId("item_max_retail")
                    control: "max_retail"
                    keyboard: "decimal"
                    value: card.item ? card.shownRetail(card.item.max_retail) : ""
                    onCommitted: (text) => card.retailCommitted("max_retail", text)
                }
            }
            Caption { text: qsTrId("item_department") }
            Picker {
                id: departmentLabel
                objectName: "departmentLabel"
                width: form.width
                clearName: "departmentClear"
                text: card.departmentText
                onPressed: if (card.mayUse("department")) {
                    departmentListCallout.list.selectedIndex = -1
                    departmentListCallout.open(departmentLabel, true)
                }
                onCleared: card.clearDepartment()
            }
            Caption { text: qsTrId("item_category") }
            Picker {
                id: categoryLabel
                objectName: "categoryLabel"
                width: form.width
                clearName: "categoryClear"
                text: card.categoryText
                onPressed: if (card.mayUse("category")) {
                    categoryListCallout.list.selectedIndex = -1
                    categoryListCallout.open(categoryLabel, true)
                }
                onCleared: card.clearCategory()
            }
        }
    }

    LU.SearchableListCallout {
        id: departmentListCallout
        objectName: "departmentListCallout"
        dataProvider: card.departments
        labelFunction: (row) => card.departmentCategoryListLabelFunction(row)
        onMouseDownOutside: close()
        onClosed: {
            if (list.selectedIndex >= 0)
                card.departmentChosen(list.selectedItem)
            list.selectedIndex = -1
        }
    }
    LU.SearchableListCallout {
        id: categoryListCallout
        objectName: "categoryListCallout"
        dataProvider: card.categories
        labelFunction: (row) => card.departmentCategoryListLabelFunction(row)
        onMouseDownOutside: close()
        onClosed: {
            if (list.selectedIndex >= 0)
                card.categoryChosen(list.selectedItem)
            list.selectedIndex = -1
        }
    }
    LU.ListCallout {
        id: inventoryCountCallout
        objectName: "inventoryCountCallout"
        dataProvider: card.countChoices
        labelFunction: (row) => row ? String(row) : ""
        onMouseDownOutside: close(false)
        onClosed: {
            if (list.selectedIndex >= 0)
                card.countChosen(String(list.selectedItem))
            list.selectedIndex = -1
        }
    }
    onCountCalloutRequested: inventoryCountCallout.open(countButton, true)
}
