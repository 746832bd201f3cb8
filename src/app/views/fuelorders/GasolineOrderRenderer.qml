import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The phone order row: date and status picture, the product captions (wrapping) over the bars.
L.GasolineOrderRenderer {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: 150 * dp + captions.height
    Rectangle { anchors.fill: parent; color: L.Palette.white }
    BU.Label {
        objectName: "dateLabel"
        x: 20 * row.dp; y: 16 * row.dp
        width: parent.width - 120 * row.dp
        elide: Text.ElideRight
        font.family: L.Fonts.text
        font.pixelSize: 32 * row.dp
        color: L.Palette.black
        text: row.dateText
    }
    Text {
        objectName: "statusIcon"
        anchors.right: parent.right; anchors.rightMargin: 20 * row.dp
        y: 12 * row.dp
        font.family: L.Fonts.materialIcons
        font.pixelSize: 44 * row.dp
        visible: row.statusIcon !== ""
        color: row.statusIcon === "completedIcon" ? L.Palette.green
             : row.statusIcon === "hardIcon" ? L.Palette.red
             : row.statusIcon === "confirmedIcon" ? L.Palette.green2 : L.Palette.gray
        text: row.statusIcon === "completedIcon" ? L.MaterialIcon.CHECK_CIRCLE
            : row.statusIcon === "confirmedIcon" ? L.MaterialIcon.CHECK
            : row.statusIcon === "hardIcon" ? L.MaterialIcon.TRUCK_FAST
            : L.MaterialIcon.CLOCK_OUTLINE
    }
    Rectangle {
        id: captions
        objectName: "productsLabelsGroup"
        x: 20 * row.dp; y: 70 * row.dp
        width: parent.width - 40 * row.dp
        height: flow.implicitHeight
        radius: 4 * row.dp
        color: L.Palette.black2
        Flow {
            id: flow
            width: parent.width
            padding: 8 * row.dp
            spacing: 18 * row.dp
            Repeater {
                model: row.bars
                Text {
                    required property var modelData
                    textFormat: Text.StyledText
                    font.family: L.Fonts.text
                    font.pixelSize: 26 * row.dp
                    color: L.Palette.white
                    text: "<font color='#a0a0a0'>" + modelData.type + ":</font> <b>" + modelData.volume + "</b>"
                }
            }
        }
    }
    Row {
        objectName: "productsGroup"
        x: 20 * row.dp
        anchors.top: captions.bottom; anchors.topMargin: 10 * row.dp
        height: 40 * row.dp
        spacing: 1
        Repeater {
            model: row.bars
            Rectangle {
                required property var modelData
                width: modelData.width
                height: parent.height
                color: modelData.color
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.max(1, row.dp); color: L.Palette.grayline }
}
