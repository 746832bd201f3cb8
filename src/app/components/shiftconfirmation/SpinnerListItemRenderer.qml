import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A spinner row: its text, in the accent colour while selected; the transparent fill takes presses.
L.SpinnerListItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: Math.max(minimumRowHeight, 60 * dp)
    Rectangle { anchors.fill: parent; color: "#000000"; opacity: 0 }
    BU.Label {
        anchors.centerIn: parent
        font.family: L.Fonts.text
        font.pixelSize: 30 * row.dp
        color: row.selected ? L.Palette.green : L.Palette.black
        opacity: row.textAlpha
        text: row.label
    }
}
