import QtQuick
import Brenlo as B
import Ledgerwick as L

// The sign-in button, 80 high: a gradient plate over a darker rim; pressing moves the gradient's
// middle stops and darkens the rim.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    implicitWidth: Math.max(300 * dp, labelDisplay.implicitWidth + 80 * dp)
    implicitHeight: 80 * dp
    state: hostComponent ? hostComponent.skinState : "up"

    Rectangle {
        id: plate
        objectName: "plate"
        anchors.fill: parent
        radius: 6 * skin.dp
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#52c64f" }
            GradientStop { id: upperStop; objectName: "upperStop"; position: 0.1; color: L.Palette.green2 }
            GradientStop { id: lowerStop; objectName: "lowerStop"; position: 0.9; color: L.Palette.green }
            GradientStop { position: 1.0; color: "#338f31" }
        }
    }
    Rectangle {
        id: rim
        objectName: "rim"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 4 * skin.dp
        radius: plate.radius
        color: "#2f862d"
    }
    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
        text: skin.hostComponent ? skin.hostComponent.label : ""
        font.family: L.Fonts.text
        font.pixelSize: 32 * skin.dp
        font.bold: true
        color: L.Palette.white
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: upperStop; position: 73 / 255 }
            PropertyChanges { target: lowerStop; position: 155 / 255 }
            PropertyChanges { target: rim; color: "#1f5e1e" }
        },
        State {
            name: "disabled"
            PropertyChanges { target: rim; color: L.Palette.gray }
        }
    ]
}
