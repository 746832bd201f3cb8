import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A caption button of a bottom bar (the shift card's footer, the confirmation pop-up).
Item {
    id: button
    property string label
    property color tint: L.Palette.black
    signal activated()
    readonly property real dp: B.Density.scale
    implicitWidth: text.implicitWidth + 40 * dp
    implicitHeight: 80 * dp
    opacity: enabled ? 1 : 0.4
    BU.Label {
        id: text
        anchors.centerIn: parent
        font.family: L.Fonts.text
        font.bold: true
        font.pixelSize: 28 * button.dp
        font.capitalization: Font.AllUppercase
        color: button.tint
        text: button.label
    }
    MouseArea { anchors.fill: parent; onClicked: button.activated() }
}
