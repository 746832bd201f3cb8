import QtQuick
import Brenlo as B
import Ledgerwick as L

// The band behind a group title in lists: the parent's full width, 88 high, drawn once and kept.
Item {
    id: header
    readonly property real dp: B.Density.scale
    width: parent ? parent.width : implicitWidth
    height: 88 * dp
    implicitWidth: 600 * dp
    implicitHeight: 88 * dp
    layer.enabled: B.Density.bitmapCaching

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        color: L.Palette.light
    }
    Rectangle {
        objectName: "line"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 2 * header.dp
        color: L.Palette.grayline
    }
}
