import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// An action-bar button on the dark bar: its label (a text or an icon glyph) over a highlight that
// shows while pressed. The whole area takes presses.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    property color highlightColor: L.Palette.black2
    property color textColor: L.Palette.white
    property real disabledAlpha: 0.7
    property string fontFamily: L.Fonts.text
    property real fontSize: 30
    implicitWidth: Math.max(80 * dp, labelDisplay.implicitWidth)
    implicitHeight: Math.max(80 * dp, labelDisplay.implicitHeight)
    state: hostComponent ? hostComponent.skinState : "up"

    Rectangle {
        id: highlight
        objectName: "highlight"
        anchors.fill: parent
        color: skin.highlightColor
        opacity: 0
    }
    BU.Label {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.fill: parent
        leftPadding: 20 * skin.dp
        rightPadding: 20 * skin.dp
        horizontalAlignment: Text.AlignHCenter
        text: skin.hostComponent ? skin.hostComponent.label : ""
        font.family: skin.fontFamily
        font.pixelSize: skin.fontSize * skin.dp
        color: skin.textColor
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: highlight; opacity: 1 }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: skin.disabledAlpha }
        }
    ]
}
