import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: main
    objectName: "main"
    width: 400
    height: 720
    visible: true
    title: "Ledgerwick"
    color: "#f2f2f2"

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
    }

    Toast {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 72
        z: 1000
    }
}
