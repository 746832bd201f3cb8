import QtQuick
import QtQuick.Controls
import Brenlo as B
import Ledgerwick as L

L.ImageItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    implicitWidth: 150 * dp
    implicitHeight: 180 * dp
    Rectangle {
        anchors.fill: parent
        anchors.margins: 4 * row.dp
        color: "transparent" // the row draws no background of its own, only the frame
        border.color: L.Palette.grayline
        border.width: Math.max(1, row.dp)
        Image {
            objectName: "imageContainer"
            anchors.fill: parent
            anchors.margins: 2 * row.dp
            visible: !row.loading
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize.width: 200
            source: row.pictureUrl
        }
        BusyIndicator {
            objectName: "loadingIndicator"
            anchors.centerIn: parent
            width: 48 * row.dp
            height: width
            visible: row.loading
            running: visible
        }
        TapHandler {
            enabled: !row.loading
            longPressThreshold: 0.7
            onLongPressed: row.longPressed()
            onSingleTapped: row.singleTapped()
            onDoubleTapped: row.doubleTapped()
        }
    }
    Rectangle {
        objectName: "removeImage"
        visible: row.deleteIconVisible
        anchors.top: parent.top
        anchors.right: parent.right
        width: 40 * row.dp
        height: width
        radius: width / 2
        color: "#DB2D13"
        Text {
            anchors.centerIn: parent
            font.family: L.Fonts.materialIcons
            font.pixelSize: 28 * row.dp
            color: "#FFFFFF"
            text: L.MaterialIcon.CLOSE
        }
        TapHandler { onTapped: row.deletePressed() }
    }
}
