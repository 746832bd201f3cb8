import QtQuick
import Brenlo as B
import Ledgerwick as L

L.DocumentCommentGroup {
    id: group
    readonly property real dp: B.Density.scale
    width: parent ? parent.width : implicitWidth
    implicitHeight: column.implicitHeight + 32 * dp
    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: group.fillColor
    }
    Column {
        id: column
        x: 24 * group.dp
        y: 16 * group.dp
        width: parent.width - 48 * group.dp
        spacing: 6 * group.dp
        Item {
            width: parent.width
            height: nameLabel.implicitHeight
            Text {
                id: nameLabel
                objectName: "nameLabel"
                anchors.left: parent.left
                anchors.right: dateLabel.left
                anchors.rightMargin: 12 * group.dp
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.family: L.Fonts.text
                font.pixelSize: 26 * group.dp
                font.bold: true
                color: group.textColor
                text: group.nameText
            }
            Text {
                id: dateLabel
                objectName: "dateLabel"
                anchors.right: parent.right
                font.family: L.Fonts.condensed
                font.pixelSize: 22 * group.dp
                color: group.textColor
                text: group.dateText
            }
        }
        Text {
            objectName: "messageLabel"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.family: L.Fonts.text
            font.pixelSize: 28 * group.dp
            color: group.textColor
            text: group.messageText
        }
    }
}
