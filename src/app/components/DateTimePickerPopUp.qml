import QtQuick
import QtQuick.Controls
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The date/time picker's look: a spinner of wheels for the display mode, OK and Cancel.
L.DateTimePickerPopUp {
    id: picker
    readonly property real dp: B.Density.scale
    readonly property bool showsDate: displayMode !== "time"
    readonly property bool showsTime: displayMode !== "date"
    readonly property int firstYear: 1970

    component Wheel: Tumbler {
        id: wheel
        property string field
        property int value
        property int first: 0
        width: 110 * picker.dp
        height: 260 * picker.dp
        visibleItemCount: 3
        font.family: L.Fonts.text
        font.pixelSize: 30 * picker.dp
        // The stock view eases every index change over a second, so a preset (or a value turned
        // by another wheel) scrolled into place while the wheel stood still: for that second the
        // wheel showed a neighbour of the value OK would commit. It now jumps there; only a wheel
        // the user lets go of eases onto its item.
        contentItem: PathView {
            id: view
            readonly property real itemHeight: wheel.availableHeight / wheel.visibleItemCount
            model: wheel.model
            delegate: wheel.delegate
            clip: true
            pathItemCount: wheel.visibleItemCount + 1
            preferredHighlightBegin: 0.5
            preferredHighlightEnd: 0.5
            highlightRangeMode: PathView.StrictlyEnforceRange
            highlightMoveDuration: wheel.moving ? 1000 : 0
            flickDeceleration: 100
            dragMargin: width / 2
            path: Path {
                startX: view.width / 2
                startY: -view.itemHeight / 2
                PathLine {
                    x: view.width / 2
                    y: (view.pathItemCount - 0.5) * view.itemHeight
                }
            }
        }
        Binding on currentIndex {
            value: wheel.value - wheel.first
            when: !wheel.moving
            // Letting go of the value must not put back the index from before the first preset.
            restoreMode: Binding.RestoreNone
        }
        onMovingChanged: if (!moving) picker.setSpinnerField(field, currentIndex + first)
    }

    Column {
        objectName: "dateSpinner"
        padding: 24 * picker.dp
        spacing: 16 * picker.dp
        Row {
            spacing: 8 * picker.dp
            Wheel {
                visible: picker.showsDate
                field: "month"
                first: 1
                value: picker.month
                model: 12
                delegate: BU.Label {
                    required property int index
                    text: Qt.locale().monthName(index, Locale.ShortFormat)
                    font: Tumbler.tumbler.font
                    horizontalAlignment: Text.AlignHCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
                }
            }
            Wheel {
                visible: picker.showsDate
                field: "day"
                first: 1
                value: picker.day
                model: picker.daysInMonth
                delegate: BU.Label {
                    required property int index
                    text: index + 1
                    font: Tumbler.tumbler.font
                    horizontalAlignment: Text.AlignHCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
                }
            }
            Wheel {
                visible: picker.showsDate
                width: 140 * picker.dp
                field: "year"
                first: picker.firstYear
                value: picker.year
                model: 131
                delegate: BU.Label {
                    required property int index
                    text: index + picker.firstYear
                    font: Tumbler.tumbler.font
                    horizontalAlignment: Text.AlignHCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
                }
            }
            Wheel {
                visible: picker.showsTime
                field: "hour"
                value: picker.hour
                model: 24
            }
            Wheel {
                visible: picker.showsTime
                field: "minute"
                value: picker.minute
                model: 60
                delegate: BU.Label {
                    required property int index
                    text: (index < 10 ? "0" : "") + index
                    font: Tumbler.tumbler.font
                    horizontalAlignment: Text.AlignHCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
                }
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: parent.padding
            spacing: 16 * picker.dp
            Repeater {
                model: [{ label: qsTr("Cancel"), ok: false }, { label: qsTr("OK"), ok: true }]
                Rectangle {
                    required property var modelData
                    objectName: modelData.ok ? "okButton" : "cancelButton"
                    width: 180 * picker.dp
                    height: 72 * picker.dp
                    color: modelData.ok ? L.Palette.green : L.Palette.light
                    BU.Label {
                        anchors.centerIn: parent
                        font.family: L.Fonts.text
                        font.bold: true
                        font.pixelSize: 28 * picker.dp
                        color: parent.modelData.ok ? L.Palette.white : L.Palette.black
                        text: parent.modelData.label
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: parent.modelData.ok ? picker.ok() : picker.cancel()
                    }
                }
            }
        }
    }
}
