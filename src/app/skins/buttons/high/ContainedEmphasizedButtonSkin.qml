import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The high-emphasis button, 90 high: a rounded accent plate; a press darkens it once for 0.2 s.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    implicitWidth: Math.max(240 * dp, labelDisplay.implicitWidth + 80 * dp)
    implicitHeight: 90 * dp
    state: hostComponent ? hostComponent.skinState : "up"

    Rectangle {
        id: fill
        objectName: "fill"
        anchors.fill: parent
        radius: 8 * skin.dp
        color: L.Palette.green2
    }
    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.fill: parent
        leftPadding: 40 * skin.dp
        rightPadding: 40 * skin.dp
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
        text: skin.hostComponent ? skin.hostComponent.label : ""
        font.family: L.Fonts.text
        font.pixelSize: 30 * skin.dp
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: L.Palette.white
    }
    B.Fade {
        id: fade
        objectName: "fade"
        anchors.fill: parent
        radius: fill.radius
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
        }
    ]
}
