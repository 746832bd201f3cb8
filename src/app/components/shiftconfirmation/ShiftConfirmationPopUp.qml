import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The confirmation panel: one state per action; the rows of a state are made the first time it shows.
L.ShiftConfirmationPopUp {
    id: popUp
    readonly property real dp: B.Density.scale
    dateTimePicker: picker
    // The callout skin centres the panel again whenever its size changes (the spinner shown or hidden).

    states: [
        State { name: "confirm_accept" },
        State { name: "confirm_reject" },
        State { name: "confirm_undo" }
    ]

    component Caption: BU.Label {
        font.family: L.Fonts.condensed
        font.pixelSize: 24 * popUp.dp
        color: L.Palette.gray2
    }

    Column {
        id: panel
        objectName: "panel"
        width: 560 * popUp.dp
        padding: 30 * popUp.dp
        spacing: 16 * popUp.dp
        readonly property real inner: width - 2 * padding

        BU.Label {
            objectName: "title"
            width: panel.inner
            wrapMode: Text.Wrap
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 32 * popUp.dp
            color: L.Palette.black
            text: popUp.title
        }
        Loader {
            objectName: "acceptRows"
            width: panel.inner
            active: popUp.action === "confirm_accept" || item !== null
            visible: popUp.action === "confirm_accept"
            sourceComponent: Column {
                spacing: 12 * popUp.dp
                Caption { text: L.ReportTexts.text("shift_number_caption") }
                Rectangle {
                    objectName: "shiftField"
                    width: panel.inner
                    height: 72 * popUp.dp
                    color: L.Palette.light
                    border.color: L.Palette.grayline
                    BU.Label {
                        x: 16 * popUp.dp
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: L.Fonts.text
                        font.pixelSize: 30 * popUp.dp
                        color: L.Palette.black
                        text: popUp.selectedShift
                    }
                    BU.Label {
                        anchors.right: parent.right
                        anchors.rightMargin: 16 * popUp.dp
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: L.Fonts.materialIcons
                        font.pixelSize: 40 * popUp.dp
                        color: L.Palette.gray2
                        rotation: popUp.spinnerVisible ? 180 : 0
                        text: L.MaterialIcon.MENU_DOWN
                    }
                    MouseArea { anchors.fill: parent; onClicked: popUp.pressShiftField() }
                }
                LU.SpinnerListSkin {
                    objectName: "shiftSpinner"
                    width: panel.inner
                    visible: popUp.spinnerVisible
                    model: popUp.shifNumberCollection
                    currentIndex: popUp.spinnerIndex
                    onMoved: (index) => popUp.selectShiftAt(index)
                }
                Caption { text: L.ReportTexts.text("shift_date_caption") }
                Rectangle {
                    objectName: "dateInput"
                    width: panel.inner
                    height: 72 * popUp.dp
                    color: L.Palette.light
                    border.color: L.Palette.grayline
                    BU.Label {
                        x: 16 * popUp.dp
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: L.Fonts.text
                        font.pixelSize: 30 * popUp.dp
                        color: L.Palette.black
                        text: popUp.selectedDate
                    }
                    BU.Label {
                        anchors.right: parent.right
                        anchors.rightMargin: 16 * popUp.dp
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: L.Fonts.materialIcons
                        font.pixelSize: 40 * popUp.dp
                        color: L.Palette.gray2
                        text: L.MaterialIcon.CALENDAR
                    }
                    MouseArea { anchors.fill: parent; onClicked: popUp.pressDateField() }
                }
            }
        }
        Loader {
            objectName: "rejectRows"
            width: panel.inner
            active: popUp.commentCreated
            visible: popUp.action === "confirm_reject"
            sourceComponent: Column {
                spacing: 12 * popUp.dp
                Caption { text: L.ReportTexts.text("reject_comment_caption") }
                B.MobileTextInput {
                    objectName: "commentInput"
                    width: panel.inner
                    text: popUp.commentText
                    onTextChanged: popUp.commentText = text
                }
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: panel.padding
            spacing: 10 * popUp.dp
            LU.ShiftCardButton {
                objectName: "cancelButton"
                label: L.ReportTexts.text("cancel")
                tint: L.Palette.black2
                onActivated: popUp.pressCancel()
            }
            LU.ShiftCardButton {
                objectName: "confirmButton"
                label: popUp.confirmLabel
                tint: popUp.action === "confirm_reject" ? L.Palette.red : L.Palette.green
                enabled: popUp.confirmEnabled
                onActivated: popUp.pressConfirm()
            }
        }
    }

    LU.DateTimePickerPopUp {
        id: picker
        objectName: "dateTimePicker"
        displayMode: "date"
    }
}
