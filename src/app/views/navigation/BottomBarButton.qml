import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A big button: the glyph with its second glyph, the caption and the badge; greyed when disabled.
L.BottomBarButton {
    id: button
    readonly property real dp: B.Density.scale
    property color foreground: L.Palette.white
    readonly property color tint: disabled ? L.Palette.gray : foreground
    implicitWidth: 140 * dp
    implicitHeight: 90 * dp
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        visible: tap.pressed && !button.disabled
        color: "#22000000"
    }
    Item {
        id: glyphs
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8 * button.dp
        width: iconLabel.implicitWidth
        height: iconLabel.implicitHeight
        BU.Label {
            id: iconLabel
            objectName: "iconLabel"
            text: button.icon
            font.family: L.Fonts.materialIcons
            font.pixelSize: 44 * button.dp
            color: button.tint
        }
        BU.Label {
            objectName: "secondaryIconLabel"
            visible: text !== ""
            anchors.left: iconLabel.right
            anchors.leftMargin: -8 * button.dp
            anchors.bottom: iconLabel.bottom
            text: button.secondaryIcon
            font.family: L.Fonts.materialIcons
            font.pixelSize: 26 * button.dp
            color: button.tint
        }
        Rectangle {
            objectName: "badgeGroup"
            visible: button.badgeVisible
            x: iconLabel.implicitWidth - width / 2
            y: -4 * button.dp
            width: Math.max(height, badgeLabel.implicitWidth + 14 * button.dp)
            height: 30 * button.dp
            radius: height / 2
            color: L.Palette.red
            BU.Label {
                id: badgeLabel
                objectName: "badgeLabel"
                anchors.centerIn: parent
                text: button.badgeText
                font.family: L.Fonts.condensed
                font.pixelSize: 18 * button.dp
                color: L.Palette.white
            }
        }
    }
    BU.Label {
        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: glyphs.bottom
        width: Math.min(implicitWidth, parent.width - 8 * button.dp)
        elide: Text.ElideRight
        text: button.labelText
        font.family: L.Fonts.condensed
        font.pixelSize: 20 * button.dp
        color: button.tint
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: button.press()
    }
}
