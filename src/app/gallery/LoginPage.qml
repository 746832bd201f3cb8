import QtQuick
import QtQuick.Window
import Ledgerwick as L

// The login screen on its own, for screenshots: LW_FORM_FACTOR=tablet gives the tablet layout.
Window {
    id: page
    width: 400
    height: 720
    Component.onCompleted: if (view.skinState === "tablet") { width = 1024; height = 768 }
    visible: true
    color: "white"

    L.LoginView {
        id: view
        objectName: "loginView"
        anchors.fill: parent
    }
}
