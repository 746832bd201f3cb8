import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A series in the legend: its colours in the swatch and its name; a hidden series is faded.
L.DynamicChartLegendItem {
    id: item
    readonly property real dp: B.Density.scale
    readonly property bool on: serie ? serie.enabled : false
    implicitWidth: label.x + label.implicitWidth + 24 * dp
    implicitHeight: 60 * dp
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        objectName: "swatch"
        x: 12 * item.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 28 * item.dp
        height: 28 * item.dp
        color: item.on && item.serie ? item.serie.fillColor : "transparent"
        opacity: item.serie ? Math.max(0.35, item.serie.alpha) : 1
        border.color: item.serie ? item.serie.strokeColor : L.Palette.gray
        border.width: Math.max(1, 3 * item.dp)
    }
    BU.Label {
        id: label
        objectName: "labelDisplay"
        x: 52 * item.dp
        height: parent.height
        font.family: L.Fonts.text
        font.pixelSize: 24 * item.dp
        font.strikeout: !item.on
        color: item.on ? L.Palette.black : L.Palette.gray
        text: item.serie ? item.serie.displayName : ""
    }
}
