import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The shifts card of the location summary: heading, the pending/accepted toggle, up to four rows.
L.ShiftsGroup {
    id: group
    readonly property real dp: B.Density.scale
    // The toggle's widest caption, taken a frame after each refresh.
    property real shiftsLabelWidth: 0
    titleText: L.ReportTexts.text("cash_register_shifts")
    implicitHeight: 110 * dp + body.implicitHeight + 20 * dp

    topActionAreaContent: [
        Rectangle {
            id: toggleButton
            objectName: "toggleButton"
            width: Math.max(toggleLabel.implicitWidth + 40 * group.dp, group.shiftsLabelWidth)
            height: 64 * group.dp
            radius: 32 * group.dp
            color: group.toggleLabel === L.ReportTexts.text("accepted") ? L.Palette.green : L.Palette.yellow
            BU.Label {
                id: toggleLabel
                anchors.centerIn: parent
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 26 * group.dp
                color: L.Palette.white
                text: group.toggleLabel
            }
            MouseArea { anchors.fill: parent; onClicked: group.toggle() }
        }
    ]

    Column {
        id: body
        width: group.width
        MouseArea {
            objectName: "heading"
            width: parent.width
            height: 60 * group.dp
            onClicked: group.openList()
            Row {
                anchors.fill: parent
                Repeater {
                    model: [L.ReportTexts.text("shift_number"), L.ReportTexts.text("shift_start"), L.ReportTexts.text("shift_end")]
                    BU.Label {
                        required property string modelData
                        required property int index
                        // Over the row's caption, and right-aligned over each value column.
                        readonly property real fieldWidth: group.valueColumnWidth(group.width, 2)
                        width: index === 0 ? group.width - 2 * fieldWidth - 46 * group.dp : fieldWidth
                        leftPadding: index === 0 ? 20 * group.dp : 0
                        horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        font.family: L.Fonts.condensed
                        font.pixelSize: 24 * group.dp
                        color: L.Palette.gray2
                        text: modelData
                    }
                }
            }
        }
        Repeater {
            objectName: "rows"
            model: group.shifts
            LU.ShiftRow {
                required property var item
                required property int index
                width: body.width
                rowData: item
                itemIndex: index
                lastRow: index === group.shifts.length - 1
                onPressedRow: group.pressRow(index)
            }
        }
        BU.Label {
            visible: group.shifts.length === 0
            width: parent.width
            height: 90 * group.dp
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: L.Fonts.text
            font.pixelSize: 26 * group.dp
            color: L.Palette.gray
            text: L.ReportTexts.text("no_shifts")
        }
    }
}
