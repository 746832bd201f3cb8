import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A list row of one line of text; a press leaves a ripple clipped to the row.
L.LabelItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    implicitWidth: labelDisplay.implicitWidth + 15 * dp
    implicitHeight: labelDisplay.implicitHeight + 3 * dp
    color: L.Palette.black
    inkColor: L.Palette.gray
    property color selectionColor: L.Palette.grayline

    Rectangle {
        objectName: "selectionBackground"
        anchors.fill: parent
        visible: row.selected
        color: row.selectionColor
    }
    BU.Label {
        id: labelDisplay
        objectName: "labelDisplay"
        x: 0
        y: 0
        width: row.width
        text: row.label
        leftPadding: 15 * row.dp
        rightPadding: 15 * row.dp
        topPadding: 15 * row.dp
        bottomPadding: 10 * row.dp
        color: row.labelColor
        font.family: L.Fonts.text
        font.pixelSize: 30 * row.dp
    }
}
