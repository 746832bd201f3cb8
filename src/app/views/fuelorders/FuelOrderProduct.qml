import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// A product row of the fuel order: caption at the left, the quantity field at the right.
L.FuelOrderProduct {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: 80 * dp
    BU.Label {
        objectName: "productLabel"
        x: 24 * row.dp
        width: parent.width * 0.55
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.family: L.Fonts.text; font.pixelSize: 30 * row.dp; color: L.Palette.black
        text: row.caption
    }
    LU.TransparentMobileTextInput {
        objectName: "volumeInput"
        anchors.right: parent.right; anchors.rightMargin: 24 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.35
        height: 60 * row.dp
        prompt: row.prompt
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.max(1, row.dp); color: L.Palette.grayline }
}
