import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// An option row of the drawer: glyph or picture, name, tip and count badge.
L.NavigationDrawerItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: 80 * dp
    height: implicitHeight

    BU.Label {
        id: iconLabel
        objectName: "iconLabel"
        x: 30 * row.dp
        width: 50 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        // A glyph text ends in a space, wider together than the glyph's box: never elided.
        elide: Text.ElideNone
        text: row.iconText
        font.family: L.Fonts.materialIcons
        font.pixelSize: 44 * row.dp
        color: row.iconColor
    }
    Image {
        objectName: "iconImage"
        anchors.fill: iconLabel
        visible: source != ""
        source: row.iconImage
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
    }
    BU.Label {
        objectName: "nameLabel"
        anchors.left: iconLabel.right
        anchors.leftMargin: 30 * row.dp
        anchors.right: badges.left
        anchors.rightMargin: 16 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: row.nameText
        font.family: L.Fonts.text
        font.pixelSize: 28 * row.dp
        color: L.Palette.black
    }
    Row {
        id: badges
        anchors.right: parent.right
        anchors.rightMargin: 30 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10 * row.dp
        Rectangle {
            objectName: "tipGroup"
            visible: row.tipVisible
            width: tipLabel.implicitWidth + 20 * row.dp
            height: 36 * row.dp
            radius: 6 * row.dp
            color: L.Palette.yellow2
            BU.Label {
                id: tipLabel
                objectName: "tipLabel"
                anchors.centerIn: parent
                text: row.tipText
                font.family: L.Fonts.condensed
                font.pixelSize: 20 * row.dp
                color: L.Palette.black
            }
        }
        Rectangle {
            objectName: "countGroup"
            visible: row.countVisible
            width: Math.max(height, countLabel.implicitWidth + 20 * row.dp)
            height: 36 * row.dp
            radius: height / 2
            color: L.Palette.red
            BU.Label {
                id: countLabel
                objectName: "countLabel"
                anchors.centerIn: parent
                text: row.countText
                font.family: L.Fonts.condensed
                font.pixelSize: 20 * row.dp
                color: L.Palette.white
            }
        }
    }
}
