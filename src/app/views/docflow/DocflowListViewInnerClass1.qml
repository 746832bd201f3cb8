import QtQuick
import Brenlo as B
import Ledgerwick as L

L.DocflowListViewInnerClass1 {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: 120 * dp

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    Text {
        id: commentIcon
        objectName: "commentIcon"
        x: 20 * row.dp
        width: 44 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        visible: row.newCommentVisible || row.hasCommentVisible
        font.family: L.Fonts.materialIcons
        font.pixelSize: 40 * row.dp
        color: row.newCommentVisible ? "#009EE1" : L.Palette.gray
        text: row.newCommentVisible ? L.MaterialIcon.MESSAGE : L.MaterialIcon.MESSAGE_OUTLINE
    }
    Column {
        anchors.left: commentIcon.right
        anchors.leftMargin: 12 * row.dp
        anchors.right: cost.left
        anchors.rightMargin: 12 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * row.dp
        Text {
            objectName: "vendorLabel"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.family: L.Fonts.text
            font.pixelSize: 30 * row.dp
            color: L.Palette.black
            text: row.vendorText
        }
        Text {
            objectName: "numberLabel"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.family: L.Fonts.condensed
            font.pixelSize: 24 * row.dp
            color: L.Palette.gray2
            text: row.numberText
        }
    }
    Text {
        id: cost
        objectName: "costLabel"
        anchors.right: dot.left
        anchors.rightMargin: 16 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        font.family: L.Fonts.condensed
        font.pixelSize: 30 * row.dp
        color: L.Palette.black
        text: row.costText
    }
    Rectangle {
        id: dot
        objectName: "statusDot"
        anchors.right: chevron.left
        anchors.rightMargin: 8 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 22 * row.dp
        height: width
        radius: width / 2
        color: row.statusColor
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
