import QtQuick
import Brenlo as B
import Ledgerwick as L

// A data tip: the hit's rich text on a white panel with a thin border.
L.LineChartDataTipSkin {
    id: tip
    readonly property real dp: B.Density.scale

    implicitWidth: column.implicitWidth + 24 * dp
    implicitHeight: column.implicitHeight + 16 * dp
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 6 * tip.dp
        color: L.Palette.white
        opacity: 0.95
        border.color: L.Palette.grayline
        border.width: Math.max(1, 2 * tip.dp)
    }
    Column {
        id: column
        x: 12 * tip.dp
        y: 8 * tip.dp
        Text {
            objectName: "textDisplay"
            textFormat: Text.StyledText
            font.family: L.Fonts.text
            font.pixelSize: 24 * tip.dp
            color: L.Palette.black
            text: tip._displayText
        }
    }
}
