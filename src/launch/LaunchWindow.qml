import QtQuick

// The window, as it first shows: the sign-in screen's white ground and logo, drawn where that
// screen draws them, from rectangles alone (no module, no picture to decode). The app sets
// `shellSource` once its context is ready; the shell then fills the window and covers this.
Window {
    id: window
    objectName: "window"
    required property real dp
    required property bool tablet
    property url shellSource
    readonly property Item shell: shellLoader.item
    width: tablet ? 1024 : 400
    height: tablet ? 768 : 720
    visible: true
    title: "Ledgerwick"
    color: "#f2f2f2"

    Rectangle {
        objectName: "launchScreen"
        anchors.fill: parent
        color: "#ffffff"
        visible: !window.shell

        // The logo: 240 units square, as its picture draws it.
        Item {
            readonly property real u: 180 * window.dp / 240
            x: (parent.width - width) / 2
            y: 80 * window.dp
            width: 240 * u
            height: width
            Rectangle { x: 8 * parent.u; y: x; width: 224 * parent.u; height: width; radius: 44 * parent.u; color: "#3ba839" }
            Rectangle { x: 20 * parent.u; y: x; width: 200 * parent.u; height: width; radius: 36 * parent.u; color: "#42ba3f" }
            Rectangle { x: 78 * parent.u; y: 56 * parent.u; width: 30 * parent.u; height: 128 * parent.u; color: "#ffffff" }
            Rectangle { x: 78 * parent.u; y: 154 * parent.u; width: 86 * parent.u; height: 30 * parent.u; color: "#ffffff" }
            Rectangle { x: 132 * parent.u; y: 70 * parent.u; width: 36 * parent.u; height: 14 * parent.u; color: "#ffffff"; opacity: 0.85 }
            Rectangle { x: 132 * parent.u; y: 96 * parent.u; width: 36 * parent.u; height: 14 * parent.u; color: "#ffffff"; opacity: 0.85 }
            Rectangle { x: 132 * parent.u; y: 122 * parent.u; width: 24 * parent.u; height: 14 * parent.u; color: "#ffffff"; opacity: 0.85 }
        }
    }

    Loader {
        id: shellLoader
        anchors.fill: parent
        source: window.shellSource
    }
}
