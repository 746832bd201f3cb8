import QtQuick
import Brenlo as B
import Ledgerwick as L

// The card-like face of a fuel document row: a title line, then caption and value lines.
Item {
    id: face
    property var row
    property string title
    property string titleRight
    /** [caption, label name] pairs. */
    property var lines: []
    property string iconText
    property color iconColor: "transparent"
    readonly property real dp: B.Density.scale
    // The lines share what the fixed row height leaves below the title.
    readonly property real lineHeight: Math.min(40 * dp, (height - (24 + 40 + 48 + 1 + 4 * (lines.length + 1)) * dp) / Math.max(1, lines.length))

    Rectangle {
        anchors.fill: parent
        anchors.margins: 12 * face.dp
        radius: 6 * face.dp
        color: L.Palette.white
        border.color: L.Palette.grayline
        border.width: Math.max(1, face.dp)
        Column {
            anchors.fill: parent
            anchors.margins: 20 * face.dp
            spacing: 4 * face.dp
            Item {
                width: parent.width
                height: 48 * face.dp
                Text {
                    objectName: "dateLabel"
                    anchors.left: parent.left
                    anchors.right: icon.left
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.family: L.Fonts.text
                    font.pixelSize: 30 * face.dp
                    font.bold: true
                    color: L.Palette.black
                    text: face.title
                }
                Text {
                    id: icon
                    objectName: "statusIcon"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.materialIcons
                    font.pixelSize: 40 * face.dp
                    color: face.iconColor
                    text: face.iconText
                }
            }
            Rectangle { width: parent.width; height: Math.max(1, face.dp); color: L.Palette.grayline }
            Repeater {
                model: face.lines
                Item {
                    required property var modelData
                    width: parent.width
                    height: face.lineHeight
                    Text {
                        id: caption
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.4
                        elide: Text.ElideRight
                        font.family: L.Fonts.condensed
                        font.pixelSize: 24 * face.dp
                        color: L.Palette.gray2
                        text: face.row ? face.row.caption(parent.modelData[0]) : ""
                    }
                    Text {
                        objectName: parent.modelData[1]
                        anchors.left: caption.right
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        font.family: L.Fonts.text
                        font.pixelSize: 26 * face.dp
                        color: L.Palette.black
                        text: face.row && face.row.texts[parent.modelData[1]] !== undefined ? face.row.texts[parent.modelData[1]] : ""
                    }
                }
            }
        }
    }
}
