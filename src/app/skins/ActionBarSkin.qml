import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The action bar: a solid bar with navigation, title and action groups, and the busy bar under them.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale

    implicitWidth: 720 * dp
    implicitHeight: 110 * dp
    state: hostComponent ? hostComponent.skinState : "titleContentWithActionAndNavigation"

    Rectangle {
        anchors.fill: parent
        color: L.Palette.black
    }
    Row {
        objectName: "navigationGroup"
        id: navigationGroup
        anchors.left: parent.left
        anchors.leftMargin: 10 * skin.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10 * skin.dp
    }
    Item {
        objectName: "titleGroup"
        anchors.left: navigationGroup.right
        anchors.leftMargin: 20 * skin.dp
        anchors.right: actionGroup.left
        anchors.rightMargin: 10 * skin.dp
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        BU.Label {
            objectName: "titleDisplay"
            anchors.fill: parent
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 36 * skin.dp
            color: L.Palette.white
        }
    }
    Row {
        objectName: "actionGroup"
        id: actionGroup
        anchors.right: parent.right
        anchors.rightMargin: 10 * skin.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10 * skin.dp
    }
    B.LinearThrobber {
        objectName: "linearThrobber"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 6 * skin.dp
        color: L.Palette.yellow
        play: hostComponent ? hostComponent.isBusy : false
    }

    states: [
        State { name: "titleContentWithActionAndNavigation" },
        State { name: "titleContentWithNavigation" },
        State { name: "titleContentWithAction" },
        State { name: "titleContent" },
        State { name: "titleWithActionAndNavigation" },
        State { name: "titleWithNavigation" },
        State { name: "titleWithAction" },
        State { name: "title" }
    ]
}
