import QtQuick
import Brenlo as B
import Ledgerwick as L

// The pressed highlight lies behind the children; the host shows and hides it.
B.Skin {
    id: skin
    implicitWidth: contentGroup.childrenRect.width
    implicitHeight: contentGroup.childrenRect.height
    state: hostComponent ? hostComponent.skinState : "normal"

    Rectangle {
        objectName: "bg"
        anchors.fill: parent
        visible: false
        color: L.Palette.light
    }
    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
    }
    states: [
        State { name: "normal" },
        State { name: "disabled" }
    ]
}
