import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The busy overlay: a veil over the whole application, a spinner above the status text.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale

    Rectangle {
        anchors.fill: parent
        color: L.Palette.white
        opacity: 0.85
    }
    MouseArea {
        // nothing under the overlay takes a tap while it is open
        anchors.fill: parent
        preventStealing: true
    }
    Item {
        objectName: "contentGroup"
        anchors.fill: parent
        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 10 * skin.dp
            LU.BusyIndicatorSkin {
                objectName: "busyIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                running: false
            }
            BU.Label {
                objectName: "statusDisplay"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.family: L.Fonts.text
                font.pixelSize: 32 * skin.dp
                color: L.Palette.black
            }
        }
    }
}
