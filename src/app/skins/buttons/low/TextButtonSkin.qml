import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A low-emphasis text button, 110 high: a plain band with its label; a press shows the band at half
// alpha and darkens it once for 0.2 s.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    property color fillColor: L.Palette.white
    property color textColor: L.Palette.green
    property bool emphasized: false
    implicitWidth: Math.max(200 * dp, labelDisplay.implicitWidth + 60 * dp)
    implicitHeight: 110 * dp
    state: hostComponent ? hostComponent.skinState : "up"

    Rectangle {
        id: fill
        objectName: "fill"
        anchors.fill: parent
        color: skin.fillColor
    }
    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.fill: parent
        leftPadding: 30 * skin.dp
        rightPadding: 30 * skin.dp
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
        text: skin.hostComponent ? skin.hostComponent.label : ""
        font.family: L.Fonts.text
        font.pixelSize: 30 * skin.dp
        font.bold: skin.emphasized
        font.capitalization: Font.AllUppercase
        color: skin.textColor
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
            PropertyChanges { target: fill; opacity: 0.5 }
            PropertyChanges { target: fade; autoFade: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
