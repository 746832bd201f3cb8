import QtQuick
import QtQuick.Controls
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.DocflowListView {
    id: view
    readonly property real dp: B.Density.scale
    readonly property bool sideBySide: isTablet

    onDatePopUpRequested: function(preset) {
        picker.selectedDate = preset
        picker.open(view, true)
    }

    Rectangle { anchors.fill: parent; color: L.Palette.light }

    Rectangle {
        id: header
        width: parent.width
        height: 96 * view.dp
        color: L.Palette.white
        Text {
            objectName: "calendarButton"
            visible: !view.sideBySide && !view.calendarShown
            anchors.left: parent.left
            anchors.leftMargin: 20 * view.dp
            anchors.verticalCenter: parent.verticalCenter
            font.family: L.Fonts.materialIcons
            font.pixelSize: 48 * view.dp
            color: L.Palette.black
            text: L.MaterialIcon.CALENDAR
            TapHandler { onTapped: view.showCalendar() }
        }
        Text {
            id: dateLabel
            objectName: "dateLabel"
            anchors.centerIn: parent
            font.family: L.Fonts.text
            font.pixelSize: 32 * view.dp
            color: L.Palette.black
            text: view.dateLabel
            TapHandler { onTapped: view.pickDate() }
        }
        Text {
            objectName: "addButton"
            visible: view.addButtonVisible
            anchors.right: parent.right
            anchors.rightMargin: 20 * view.dp
            anchors.verticalCenter: parent.verticalCenter
            font.family: L.Fonts.materialIcons
            font.pixelSize: 52 * view.dp
            color: "#009EE1"
            text: L.MaterialIcon.PLUS_CIRCLE_OUTLINE
            TapHandler { onTapped: view.addDocument() }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.max(1, view.dp); color: L.Palette.grayline }
    }

    ListView {
        id: calendarList
        objectName: "calendarList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        x: 0
        width: view.sideBySide ? parent.width * 0.4 : parent.width
        visible: view.sideBySide || view.calendarShown
        clip: true
        reuseItems: true
        model: view.calendar
        delegate: LU.DocflowListViewInnerClass0 {
            required property var entry
            required property int index
            width: ListView.view.width
            height: implicitHeight
            outerDocument: view
            rowData: entry
            TapHandler { onTapped: view.chooseDay(parent.index) }
        }
    }
    Rectangle {
        visible: view.sideBySide
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        x: calendarList.width
        width: Math.max(1, view.dp)
        color: L.Palette.grayline
    }
    ListView {
        id: dayList
        objectName: "dayList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        x: view.sideBySide ? calendarList.width + Math.max(1, view.dp) : 0
        width: parent.width - x
        visible: view.sideBySide || !view.calendarShown
        clip: true
        reuseItems: true
        model: view.documentsCollection
        delegate: LU.DocflowListViewInnerClass1 {
            required property var item
            required property int index
            width: ListView.view.width
            height: implicitHeight
            outerDocument: view
            rowData: item
            TapHandler { onTapped: view.openDocument(parent.index) }
        }
    }

    LU.DateTimePickerPopUp {
        id: picker
        displayMode: "date"
        onClosed: view.datePicked(picker.selectedDate)
    }
}
