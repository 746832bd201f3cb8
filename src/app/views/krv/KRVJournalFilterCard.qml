import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The journal filter card: the period (buttons, dates and times), the event presets, the POS
// code with its clear, scan and search controls, the amount range, the department and the
// employee; Reset and Apply at the bottom, the close button at the top.
L.KRVJournalFilterCard {
    id: card
    readonly property real dp: B.Density.scale
    readonly property var copy: filterModelCopy
    readonly property real gap: 20 * dp
    titleText: L.ReportTexts.text("journal_filter_title")

    component Caption: BU.Label {
        font.family: L.Fonts.condensed
        font.pixelSize: 24 * card.dp
        color: L.Palette.gray2
    }
    component Field: Rectangle {
        id: field
        property string text
        property string glyph
        property string clearName
        property bool clearable: false
        signal pressed
        signal cleared
        height: 72 * card.dp
        radius: 6 * card.dp
        color: L.Palette.white
        border.color: L.Palette.grayline
        BU.Label {
            objectName: "fieldGlyph"
            x: 16 * card.dp
            anchors.verticalCenter: parent.verticalCenter
            visible: field.glyph !== ""
            text: field.glyph
            font.family: L.Fonts.materialIcons
            font.pixelSize: 34 * card.dp
            color: L.Palette.gray2
        }
        BU.Label {
            x: (field.glyph !== "" ? 64 : 16) * card.dp
            width: parent.width - x - (field.clearable ? 64 : 16) * card.dp
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: field.text
            font.family: L.Fonts.text
            font.pixelSize: 28 * card.dp
            color: L.Palette.black
        }
        MouseArea { anchors.fill: parent; onClicked: field.pressed() }
        BU.Label {
            objectName: field.clearName
            anchors.right: parent.right
            anchors.rightMargin: 12 * card.dp
            anchors.verticalCenter: parent.verticalCenter
            visible: field.clearable && field.text !== ""
            text: L.MaterialIcon.CLOSE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 34 * card.dp
            color: L.Palette.gray2
            MouseArea { anchors.fill: parent; anchors.margins: -12 * card.dp; onClicked: field.cleared() }
        }
    }
    component Glyph: Rectangle {
        id: glyphButton
        property string glyph
        signal clicked
        width: 72 * card.dp
        height: 72 * card.dp
        radius: 6 * card.dp
        color: glyphTouch.pressed ? L.Palette.grayline : L.Palette.light
        border.color: L.Palette.grayline
        BU.Label {
            anchors.centerIn: parent
            text: glyphButton.glyph
            font.family: L.Fonts.materialIcons
            font.pixelSize: 38 * card.dp
            color: L.Palette.black
        }
        MouseArea { id: glyphTouch; anchors.fill: parent; onClicked: glyphButton.clicked() }
    }

    topNavigationAreaContent: [
        BU.Label {
            objectName: "closeButton"
            text: L.MaterialIcon.CLOSE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 50 * card.dp
            color: L.Palette.black
            MouseArea { anchors.fill: parent; anchors.margins: -16 * card.dp; onClicked: card.closeCard() }
        }
    ]
    bottomActionAreaContent: [
        BU.Label {
            objectName: "resetFilterButton"
            text: L.ReportTexts.text("journal_reset")
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 30 * card.dp
            color: L.Palette.gray2
            MouseArea { anchors.fill: parent; anchors.margins: -16 * card.dp; onClicked: card.resetFilter() }
        },
        BU.Label {
            objectName: "applyFilterButton"
            text: L.ReportTexts.text("journal_apply")
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 30 * card.dp
            color: L.Palette.green
            MouseArea { anchors.fill: parent; anchors.margins: -16 * card.dp; onClicked: card.applyFilter() }
        }
    ]

    Flickable {
        id: scroller
        objectName: "filterScroller"
        anchors.fill: parent
        contentHeight: form.height + 2 * card.gap
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: form
            x: card.gap
            y: card.gap
            width: scroller.width - 2 * card.gap
            spacing: 14 * card.dp
            readonly property real half: (width - 12 * card.dp) / 2

            Caption { text: L.ReportTexts.text("journal_period") }
            Row {
                id: periods
                width: parent.width
                spacing: 12 * card.dp
                Repeater {
                    model: [{ name: "todayButton", key: "journal_today", op: "setTodayPeriod" },
                            { name: "yesterdayButton", key: "journal_yesterday", op: "setYesterdayPeriod" },
                            { name: "last7DaysButton", key: "journal_last_7_days", op: "setLast7DaysPeriod" },
                            { name: "mtdButton", key: "journal_mtd", op: "mtdPeriod" }]
                    Rectangle {
                        required property var modelData
                        objectName: modelData.name
                        width: (periods.width - 3 * periods.spacing) / 4
                        height: 64 * card.dp
                        radius: 6 * card.dp
                        color: periodTouch.pressed ? L.Palette.grayline : L.Palette.light
                        border.color: L.Palette.grayline
                        BU.Label {
                            anchors.centerIn: parent
                            width: parent.width - 8 * card.dp
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: L.ReportTexts.text(parent.modelData.key)
                            font.family: L.Fonts.condensed
                            font.pixelSize: 26 * card.dp
                            color: L.Palette.black
                        }
                        MouseArea {
                            id: periodTouch
                            anchors.fill: parent
                            onClicked: if (card.copy) card.copy[parent.modelData.op]()
                        }
                    }
                }
            }
            Caption { text: L.ReportTexts.text("journal_from") }
            Row {
                spacing: 12 * card.dp
                Field {
                    objectName: "dateFromInput"
                    width: form.half
                    glyph: L.MaterialIcon.CALENDAR
                    text: card.dateFromText
                    onPressed: card.pickDateTime(L.KRVJournalFilterCard.DATE_VALUE_FROM)
                }
                Field {
                    objectName: "timeFromInput"
                    width: form.half
                    glyph: L.MaterialIcon.CLOCK_OUTLINE
                    text: card.timeFromText
                    onPressed: card.pickDateTime(L.KRVJournalFilterCard.TIME_VALUE_FROM)
                }
            }
            Caption { text: L.ReportTexts.text("journal_to") }
            Row {
                spacing: 12 * card.dp
                Field {
                    objectName: "dateToInput"
                    width: form.half
                    glyph: L.MaterialIcon.CALENDAR
                    text: card.dateToText
                    onPressed: card.pickDateTime(L.KRVJournalFilterCard.DATE_VALUE_TO)
                }
                Field {
                    objectName: "timeToInput"
                    width: form.half
                    glyph: L.MaterialIcon.CLOCK_OUTLINE
                    text: card.timeToText
                    onPressed: card.pickDateTime(L.KRVJournalFilterCard.TIME_VALUE_TO)
                }
            }

            Caption { text: L.ReportTexts.text("journal_events") }
            Flow {
                width: parent.width
                spacing: 10 * card.dp
                Repeater {
                    model: [{ name: "allEventsCheckBox", key: "journal_all_events", flag: "" },
                            { name: "voidsCancelsCheckBox", key: "journal_voids_cancels", flag: "voidInSale" },
                            { name: "refundsCheckBox", key: "journal_refunds", flag: "refund" },
                            { name: "noSaleCheckBox", key: "journal_no_sale", flag: "noSale" },
                            { name: "discountsCheckBox", key: "journal_discounts", flag: "discount" },
                            { name: "directDepSalesCheckBox", key: "journal_direct_dep_sales", flag: "directDepartmentSales" },
                            { name: "ageRestrictionsCheckBox", key: "journal_age_restrictions", flag: "ageVerification" },
                            { name: "cashControlCheckBox", key: "journal_cash_control", flag: "cashControl" },
                            { name: "paymentsControlCheckBox", key: "journal_payments_control", flag: "paymentsControl" },
                            { name: "fdaCheckBox", key: "journal_fda", flag: "fdaCompliance" },
                            { name: "noEventCheckBox", key: "journal_no_event", flag: "noEvent" }]
                    B.RadioButton {
                        required property var modelData
                        objectName: modelData.name
                        groupName: "filterEventButtonGroup"
                        height: 64 * card.dp
                        label: L.ReportTexts.text(modelData.key)
                        selected: card.copy ? card.copy.preset === modelData.flag : modelData.flag === ""
                        skin: LU.JournalFilterRadioButtonSkin {}
                        onClicked: if (card.copy) modelData.flag === "" ? card.copy.resetFilters()
                                                                         : card.copy.selectPreset(modelData.flag)
                    }
                }
            }

            Caption { text: L.ReportTexts.text("journal_pos_code") }
            Row {
                spacing: 12 * card.dp
                Item {
                    width: form.width - 2 * (72 + 12) * card.dp
                    height: 72 * card.dp
                    B.MobileTextInput {
                        id: posCode
                        objectName: "posCodeInput"
                        width: parent.width - 56 * card.dp
                        anchors.verticalCenter: parent.verticalCenter
                        softKeyboardType: "number"
                        text: card.copy ? card.copy.posCode : ""
                    }
                    BU.Label {
                        objectName: "posCodeClear"
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * card.dp
                        anchors.verticalCenter: parent.verticalCenter
                        text: L.MaterialIcon.CLOSE
                        font.family: L.Fonts.materialIcons
                        font.pixelSize: 34 * card.dp
                        color: L.Palette.gray2
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -12 * card.dp
                            onClicked: {
                                card.clearPosCode()
                                posCode.text = Qt.binding(() => card.copy ? card.copy.posCode : "")
                            }
                        }
                    }
                }
                Glyph {
                    objectName: "scanButton"
                    glyph: L.MaterialIcon.BARCODE_SCAN
                    onClicked: card.scan()
                }
                Glyph {
                    objectName: "searchButton"
                    glyph: L.MaterialIcon.SEARCH
                    onClicked: card.handleBarcodeScanned(posCode.text)
                }
            }

            Caption { text: L.ReportTexts.text("journal_amount") }
            Row {
                spacing: 12 * card.dp
                Repeater {
                    model: [{ name: "sumMinInput", key: "journal_min" }, { name: "sumMaxInput", key: "journal_max" }]
                    Item {
                        required property var modelData
                        width: form.half
                        height: 72 * card.dp
                        B.MobileTextInput {
                            objectName: parent.modelData.name
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            prompt: L.ReportTexts.text(parent.modelData.key)
                            softKeyboardType: "decimal"
                            readonly property bool isMin: parent.modelData.name === "sumMinInput"
                            text: isMin ? card.sumMinText : card.sumMaxText
                            onValueCommit: {
                                if (isMin)
                                    card.commitSumMin(text)
                                else
                                    card.commitSumMax(text)
                                // Shown through the money formatter, and following the copy again.
                                text = Qt.binding(() => isMin ? card.sumMinText : card.sumMaxText)
                            }
                        }
                    }
                }
            }

            Caption { text: L.ReportTexts.text("journal_department") }
            Field {
                id: departmentField
                objectName: "departmentLabel"
                width: form.width
                clearable: true
                clearName: "departmentClear"
                glyph: L.MaterialIcon.TAG
                text: card.departmentText
                onPressed: {
                    departmentsCallout.list.selectedIndex = -1
                    try { departmentsCallout.list.ensureIndexIsVisible(0) } catch (e) {}
                    departmentsCallout.open(departmentField, false)
                }
                onCleared: card.clearDepartment()
            }
            Caption { text: L.ReportTexts.text("journal_employee") }
            Field {
                id: employeeField
                objectName: "employeeLabel"
                width: form.width
                clearable: true
                clearName: "employeeClear"
                glyph: L.MaterialIcon.ACCOUNT
                text: card.employeeText
                onPressed: {
                    employeesCallout.list.selectedIndex = -1
                    try { employeesCallout.list.ensureIndexIsVisible(0) } catch (e) {}
                    employeesCallout.open(employeeField, false)
                }
                onCleared: card.clearEmployee()
            }
        }
    }

    LU.SearchableListCallout {
        id: departmentsCallout
        objectName: "departmentsCallout"
        dataProvider: card.departments
        labelFunction: (row) => card.departmentRowLabel(row)
        onMouseDownOutside: close()
        onClosed: if (list.selectedIndex >= 0) card.departmentChosen(list.selectedItem)
    }
    LU.SearchableListCallout {
        id: employeesCallout
        objectName: "employeesCallout"
        dataProvider: card.employees
        labelFunction: (row) => card.employeeRowLabel(row)
        onMouseDownOutside: close()
        onClosed: if (list.selectedIndex >= 0) card.employeeChosen(list.selectedItem)
    }
    LU.DateTimePickerPopUp {
        id: picker
        objectName: "dateTimePicker"
        onClosed: card.applyPicked(context, selectedDate)
    }
    onPickerRequested: (tag, mode, date) => {
        picker.context = tag
        picker.displayMode = mode
        picker.selectedDate = date
        picker.open(card, true)
    }
}
