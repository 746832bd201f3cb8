import QtQuick
import Ledgerwick as L

// The app's toast: a short text near the bottom, one at a time.
Rectangle {
    id: toast
    objectName: "toast"

    readonly property string text: L.AppDialogs.toastText
    readonly property bool shown: L.AppDialogs.toastVisible

    width: Math.min(label.implicitWidth + 40, 360)
    height: label.implicitHeight + 24
    radius: height / 2
    color: L.AppDialogs.toastColor
    // 0 until complete, so a toast built to show its first text fades in too
    property bool completed: false
    Component.onCompleted: completed = true
    opacity: shown && completed ? 0.92 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }

    Text {
        id: label
        objectName: "toastLabel"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 320)
        text: toast.text
        color: "#ffffff"
        font.pixelSize: 15
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
