import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// An event preset: an outlined box with the preset's name; the selected states give the outline
// and the name the second colour, a press the touch fade, "disabled" half alpha.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    readonly property bool isSelected: state.indexOf("AndSelected") > 0
    property color color: L.Palette.gray
    property color selectedColor: L.Palette.green
    implicitWidth: labelDisplay.implicitWidth + 40 * dp
    implicitHeight: 64 * dp
    state: hostComponent ? hostComponent.skinState : "up"

    Rectangle {
        id: box
        objectName: "box"
        anchors.fill: parent
        radius: 6 * skin.dp
        color: L.Palette.white
        border.width: (skin.isSelected ? 4 : 2) * skin.dp
        border.color: skin.isSelected ? skin.selectedColor : skin.color
    }
    BU.Label {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.centerIn: parent
        text: skin.hostComponent ? skin.hostComponent.label : ""
        font.family: L.Fonts.text
        font.pixelSize: 26 * skin.dp
        font.bold: skin.isSelected
        color: skin.isSelected ? skin.selectedColor : L.Palette.black
    }
    B.Fade {
        id: fade
        objectName: "fade"
        anchors.fill: parent
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: fade; autoFade: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        },
        State { name: "upAndSelected" },
        State { name: "overAndSelected" },
        State {
            name: "downAndSelected"
            PropertyChanges { target: fade; autoFade: true }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
