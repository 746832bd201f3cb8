import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The tablet order row: the three fixed columns, then one volume per product column.
L.GasolineOrderRendererTablet {
    id: row
    readonly property real dp: B.Density.scale
    readonly property real fixedWidth: 610 * dp
    // Room kept right of the volumes for the row arrow.
    readonly property real arrowWidth: 80 * dp
    implicitHeight: 90 * dp
    Rectangle { anchors.fill: parent; color: L.Palette.white }
    Column {
        x: 20 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 220 * row.dp
        BU.Label { objectName: "dateLabel"; width: parent.width; elide: Text.ElideRight; font.family: L.Fonts.text; font.pixelSize: 26 * row.dp; color: L.Palette.black; text: row.dateText }
        BU.Label { objectName: "timeLabel"; font.family: L.Fonts.text; font.pixelSize: 22 * row.dp; color: L.Palette.gray2; text: row.timeText }
    }
    BU.Label {
        objectName: "confirmationNumberLabel"
        x: 250 * row.dp; width: 150 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.family: L.Fonts.text; font.pixelSize: 26 * row.dp; color: L.Palette.black
        text: row.confirmNumber
    }
    Text {
        objectName: "confirmButton"
        x: 400 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        visible: row.status === "projected"
        font.family: L.Fonts.materialIcons; font.pixelSize: 36 * row.dp; color: L.Palette.green2
        text: L.MaterialIcon.CHECK
    }
    BU.Label {
        objectName: "statusLabel"
        x: 445 * row.dp; width: 160 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.family: L.Fonts.text; font.pixelSize: 24 * row.dp; color: L.Palette.gray2
        text: row.status
    }
    Row {
        objectName: "productsLabelsGroup"
        x: row.fixedWidth
        width: parent.width - row.fixedWidth - row.arrowWidth
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: row.volumes
            BU.Label {
                required property string modelData
                width: row.volumes.length > 0 ? parent.width / row.volumes.length : 0
                horizontalAlignment: Text.AlignRight
                font.family: L.Fonts.text; font.pixelSize: 26 * row.dp; color: L.Palette.black
                text: modelData
            }
        }
    }
    Text {
        anchors.right: parent.right; anchors.rightMargin: 16 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        font.family: L.Fonts.materialIcons; font.pixelSize: 36 * row.dp; color: L.Palette.gray
        text: L.MaterialIcon.CHEVRON_RIGHT
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.max(1, row.dp); color: L.Palette.grayline }
}
