import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A button of a report's tool row: a text with a glyph after it; a disabled one is greyed and does nothing.
Rectangle {
    id: button
    readonly property real dp: B.Density.scale
    property string text: ""
    property string glyph: ""
    property bool enabled: true
    signal clicked()
    implicitHeight: 80 * dp
    implicitWidth: label.implicitWidth + icon.implicitWidth + 60 * dp
    color: area.pressed && button.enabled ? L.Palette.grayline : L.Palette.light
    BU.Label {
        id: label
        x: 20 * button.dp
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, button.width - icon.width - 50 * button.dp)
        elide: Text.ElideRight
        font.family: L.Fonts.text
        font.pixelSize: 28 * button.dp
        color: button.enabled ? L.Palette.black : L.Palette.gray
        text: button.text
    }
    Text {
        id: icon
        anchors.right: parent.right
        anchors.rightMargin: 16 * button.dp
        anchors.verticalCenter: parent.verticalCenter
        font.family: L.Fonts.materialIcons
        font.pixelSize: 40 * button.dp
        color: button.enabled ? L.Palette.gray2 : L.Palette.grayline
        text: button.glyph
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
