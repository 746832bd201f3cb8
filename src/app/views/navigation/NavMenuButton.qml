import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The menu button of the action bar: a background that darkens while pressed and the glyph.
L.NavMenuButton {
    id: button
    readonly property real dp: B.Density.scale
    implicitWidth: 90 * dp
    implicitHeight: 90 * dp
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: width / 2
        color: button.down || tap.pressed ? "#33000000" : "transparent"
    }
    BU.Label {
        objectName: "label"
        anchors.centerIn: parent
        text: button.icon.trim()
        font.family: L.Fonts.materialIcons
        font.pixelSize: 50 * button.dp
        color: L.Palette.white
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onPressed: button.press()
    }
}
