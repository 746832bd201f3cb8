import QtQuick
import Brenlo as B
import Ledgerwick as L

L.DocflowListViewInnerClass0 {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: rowHeight * dp

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    Rectangle {
        id: weekHeader
        objectName: "weekHeader"
        visible: row.weekHeaderVisible
        width: parent.width
        height: 36 * row.dp
        color: L.Palette.light
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 24 * row.dp
            anchors.verticalCenter: parent.verticalCenter
            font.family: L.Fonts.condensed
            font.pixelSize: 22 * row.dp
            color: L.Palette.gray2
            text: row.weekHeaderText
        }
    }
    Item {
        id: content
        y: row.weekHeaderVisible ? 36 * row.dp : 0
        width: parent.width
        height: 92 * row.dp
        Text {
            objectName: "dateLabel"
            anchors.left: parent.left
            anchors.leftMargin: 24 * row.dp
            anchors.right: counts.left
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.family: L.Fonts.text
            font.pixelSize: 30 * row.dp
            color: L.Palette.black
            text: row.dateText
        }
        Row {
            id: counts
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14 * row.dp
            Repeater {
                model: [
                    { name: "open", shown: row.openVisible, count: row.openCount, color: "#58BB31" },
                    { name: "bad", shown: row.badVisible, count: row.badCount, color: "#DB2D13" },
                    { name: "completed", shown: row.completedVisible, count: row.completedCount, color: "#57585F" }
                ]
                Rectangle {
                    required property var modelData
                    objectName: modelData.name + "Count"
                    visible: modelData.shown
                    height: 44 * row.dp
                    width: Math.max(height, label.implicitWidth + 20 * row.dp)
                    radius: height / 2
                    color: modelData.color
                    Text {
                        id: label
                        anchors.centerIn: parent
                        font.family: L.Fonts.condensed
                        font.pixelSize: 24 * row.dp
                        font.bold: true
                        color: "#FFFFFF"
                        text: parent.modelData.count
                    }
                }
            }
        }
        Text {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 12 * row.dp
            anchors.verticalCenter: parent.verticalCenter
            font.family: L.Fonts.materialIcons
            font.pixelSize: 40 * row.dp
            color: L.Palette.gray
            text: L.MaterialIcon.CHEVRON_RIGHT
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.max(1, row.dp); color: L.Palette.grayline }
    }
}
