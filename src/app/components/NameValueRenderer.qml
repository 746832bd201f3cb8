import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A summary line under a report list: the name at the left, two values at the right.
L.NameValueRenderer {
    id: line
    readonly property real dp: B.Density.scale

    width: parent ? parent.width : implicitWidth
    implicitWidth: 600 * dp
    implicitHeight: 70 * dp
    nameLabel: name
    label1: value1
    label2: value2

    Rectangle {
        anchors.fill: parent
        color: line.backgroundFill
    }
    BU.Label {
        id: name
        objectName: "nameLabel"
        x: line.paddingLeft
        height: parent.height
        font.family: L.Fonts.text
        font.pixelSize: 28 * line.dp
        color: L.Palette.black
        text: line.nameString
    }
    BU.Label {
        id: value1
        objectName: "label1"
        height: parent.height
        horizontalAlignment: Text.AlignRight
        font.family: L.Fonts.text
        font.pixelSize: 28 * line.dp
        color: L.Palette.black
    }
    BU.Label {
        id: value2
        objectName: "label2"
        height: parent.height
        anchors.right: parent.right
        anchors.rightMargin: line.paddingRight
        horizontalAlignment: Text.AlignRight
        font.family: L.Fonts.text
        font.pixelSize: 28 * line.dp
        color: L.Palette.black
        text: line.valueString
    }
}
