import QtQuick
import QtMultimedia
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The scan screen: the camera picture filling the screen, the heading on top, a frame to aim
// with, and the cancel button at the foot, in the scanner's colours.
L.BarcodeScanScreen {
    id: screen
    readonly property real dp: B.Density.scale
    visible: shown
    videoSink: video.videoSink

    Rectangle {
        anchors.fill: parent
        color: screen.backgroundColor
    }
    VideoOutput {
        id: video
        objectName: "video"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }
    // Taps on the picture stay on the screen.
    MouseArea { anchors.fill: parent }
    Rectangle {
        objectName: "headingBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 112 * screen.dp
        color: screen.backgroundColor
        BU.Label {
            anchors.centerIn: parent
            text: screen.heading
            font.family: L.Fonts.text
            font.pixelSize: 40 * screen.dp
            color: screen.textColor
        }
    }
    Rectangle {
        objectName: "aim"
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.8, 900 * screen.dp)
        height: width * 0.45
        color: "transparent"
        border.color: screen.textColor
        border.width: 4 * screen.dp
        radius: 8 * screen.dp
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width * 0.05
            width: parent.width * 0.9
            height: 3 * screen.dp
            color: "#e53935"
        }
    }
    Rectangle {
        objectName: "cancelBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 128 * screen.dp
        color: screen.backgroundColor
        BU.Label {
            anchors.centerIn: parent
            text: screen.cancelLabel
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 34 * screen.dp
            color: screen.textColor
        }
        MouseArea {
            objectName: "cancelButton"
            anchors.fill: parent
            onClicked: screen.cancel()
        }
    }
}
