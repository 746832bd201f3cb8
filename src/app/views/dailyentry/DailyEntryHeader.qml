import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The date and shift line of the daily entry screens; presses go to the view.
Item {
    id: header
    property var view: null
    readonly property real dp: B.Density.scale
    height: 90 * dp
    Rectangle { anchors.fill: parent; color: L.Palette.white }
    Row {
        x: 24 * header.dp
        height: parent.height
        spacing: 12 * header.dp
        BU.Label { anchors.verticalCenter: parent.verticalCenter; font.family: L.Fonts.text; font.pixelSize: 28 * header.dp; color: L.Palette.gray2; text: qsTrId("de_date") }
        BU.Label {
            objectName: "dateLabel"
            anchors.verticalCenter: parent.verticalCenter
            font.family: L.Fonts.text; font.pixelSize: 30 * header.dp; color: L.Palette.black
            text: header.view ? header.view.dateLabel : ""
            TapHandler { onTapped: if (header.view) header.view.pickDate() }
        }
        Text {
            objectName: "intervalIcon"
            anchors.verticalCenter: parent.verticalCenter
            font.family: L.Fonts.materialIcons; font.pixelSize: 40 * header.dp; color: L.Palette.gray2
            text: L.MaterialIcon.CALENDAR
            TapHandler { onTapped: if (header.view) header.view.pickDate() }
        }
    }
    Row {
        anchors.right: parent.right; anchors.rightMargin: 24 * header.dp
        height: parent.height
        spacing: 12 * header.dp
        BU.Label {
            anchors.verticalCenter: parent.verticalCenter
            font.family: L.Fonts.text; font.pixelSize: 28 * header.dp; color: L.Palette.gray2
            text: qsTrId("de_shift")
            TapHandler { onTapped: header.openShifts() }
        }
        BU.Label {
            id: shiftLabel
            objectName: "shiftLabel"
            anchors.verticalCenter: parent.verticalCenter
            font.family: L.Fonts.text; font.pixelSize: 30 * header.dp; color: L.Palette.black
            text: header.view ? header.view.shiftLabel : ""
            TapHandler { onTapped: header.openShifts() }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.max(1, header.dp); color: L.Palette.grayline }
    function openShifts() {
        if (view && view.shiftCalloutMayOpen())
            shiftsLabelCallout.open(shiftLabel, true)
    }
    LU.ListCallout {
        id: shiftsLabelCallout
        objectName: "shiftsLabelCallout"
        dataProvider: header.view ? header.view.selection.shifts : []
        labelFunction: function (row) { return row ? row : "" }
        onMouseDownOutside: { close(); if (header.view) header.view.shiftCalloutClosedOutside() }
        onClosed: (commit, data) => { if (commit && data && header.view) header.view.shiftChosen(data) }
    }
}
