import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The action bar's back button: like the action button, and the same when disabled.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    property string fontFamily: L.Fonts.text
    property real fontSize: 30
    implicitWidth: Math.max(80 * dp, labelDisplay.implicitWidth)
    implicitHeight: Math.max(80 * dp, labelDisplay.implicitHeight)
    state: hostComponent ? hostComponent.skinState : "up"

    Rectangle {
        id: highlight
        objectName: "highlight"
        anchors.fill: parent
        color: L.Palette.black2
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
        color: L.Palette.white
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: highlight; opacity: 1 }
        },
        State { name: "disabled" }
    ]
}
