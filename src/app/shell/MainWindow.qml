import QtQuick
import QtQuick.Templates as T
import Ledgerwick.Ui as LU

// The app's window: the application object fills it.
T.ApplicationWindow {
    id: window
    objectName: "window"
    width: 400
    height: 720
    visible: true
    title: "Ledgerwick"
    color: "#f2f2f2"
    Component.onCompleted: if (shell.tablet) { width = 1024; height = 768 }

    LU.Main {
        id: shell
        anchors.fill: parent
    }
}
