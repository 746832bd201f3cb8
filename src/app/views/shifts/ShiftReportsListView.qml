import QtQuick
import QtQuick.Controls
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// Every shift of the toggled status, in the stored order.
L.ShiftReportsListView {
    id: view
    readonly property real dp: B.Density.scale

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    Item {
        id: bar
        width: parent.width
        height: 100 * view.dp
        BU.Label {
            x: 20 * view.dp
            anchors.verticalCenter: parent.verticalCenter
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 30 * view.dp
            color: L.Palette.black
            text: view.statusText
        }
        Rectangle {
            objectName: "toggleButton"
            anchors.right: parent.right
            anchors.rightMargin: 20 * view.dp
            anchors.verticalCenter: parent.verticalCenter
            width: toggleLabel.implicitWidth + 40 * view.dp
            height: 64 * view.dp
            radius: 32 * view.dp
            color: view.toggleLabel === L.ReportTexts.text("accepted") ? L.Palette.green : L.Palette.yellow
            BU.Label {
                id: toggleLabel
                anchors.centerIn: parent
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 26 * view.dp
                color: L.Palette.white
                text: view.toggleLabel
            }
            MouseArea { anchors.fill: parent; onClicked: view.toggle() }
        }
    }
    Row {
        id: headings
        anchors.top: bar.bottom
        width: parent.width
        height: 56 * view.dp
        Repeater {
            model: [L.ReportTexts.text("shift_number"), L.ReportTexts.text("shift_start"), L.ReportTexts.text("shift_end")]
            BU.Label {
                required property string modelData
                required property int index
                // Over the row's caption, and right-aligned over each value column.
                readonly property real fieldWidth: view.valueColumnWidth(view.width, 2)
                width: index === 0 ? view.width - 2 * fieldWidth - 46 * view.dp : fieldWidth
                leftPadding: index === 0 ? 20 * view.dp : 0
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.family: L.Fonts.condensed
                font.pixelSize: 24 * view.dp
                color: L.Palette.gray2
                text: modelData
            }
        }
    }
    ListView {
        id: list
        objectName: "list"
        anchors.top: headings.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        reuseItems: true
        model: view.shifts
        delegate: LU.ShiftRow {
            required property var item
            required property int index
            width: ListView.view.width
            rowData: item
            itemIndex: index
            lastRow: index === ListView.view.count - 1
            onPressedRow: view.pressRow(index)
        }
    }
    BU.Label {
        anchors.centerIn: list
        visible: list.count === 0 && !view.loading
        font.family: L.Fonts.text
        font.pixelSize: 26 * view.dp
        color: L.Palette.gray
        text: L.ReportTexts.text("no_shifts")
    }
}
