import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A group title of the drawer: the rule, the upper-case name and the count badge; an empty name
// and a badge without a count take no room.
L.GroupTitleRenderer {
    id: title
    readonly property real dp: B.Density.scale
    // Worked out here, not by the column's layout, so a new entry resizes the row at once.
    implicitHeight: 12 * dp + rule.height + inner.height
    height: implicitHeight

    Column {
        id: column
        width: parent.width
        Item { width: 1; height: 12 * title.dp }
        Rectangle {
            id: rule
            objectName: "rule"
            width: parent.width
            height: Math.max(1, 2 * title.dp)
            color: L.Palette.grayline
        }
        Item {
            id: inner
            width: parent.width
            height: title.nameVisible || title.countVisible ? 56 * title.dp : 12 * title.dp
            BU.Label {
                objectName: "nameLabel"
                visible: title.nameVisible
                x: 30 * title.dp
                anchors.verticalCenter: parent.verticalCenter
                text: title.nameText
                font.family: L.Fonts.condensed
                font.pixelSize: 22 * title.dp
                color: L.Palette.gray2
            }
            Rectangle {
                objectName: "countGroup"
                visible: title.countVisible
                anchors.right: parent.right
                anchors.rightMargin: 30 * title.dp
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(height, countLabel.implicitWidth + 20 * title.dp)
                height: 36 * title.dp
                radius: height / 2
                color: L.Palette.red
                BU.Label {
                    id: countLabel
                    objectName: "countLabel"
                    anchors.centerIn: parent
                    text: title.countText
                    font.family: L.Fonts.condensed
                    font.pixelSize: 20 * title.dp
                    color: L.Palette.white
                }
            }
        }
    }
}
