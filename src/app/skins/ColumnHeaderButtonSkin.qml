import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A table's column header, 80 high: the column's name and a second label (the sort mark, say)
// that the layout fills. It looks the same in every state.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    property string secondLabel: ""
    implicitWidth: labelDisplay.implicitWidth + secondDisplay.implicitWidth
    implicitHeight: 80 * dp
    state: hostComponent ? hostComponent.skinState : "up"

    BU.Label {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: skin.width > 0 ? Math.max(0, Math.min(implicitWidth, skin.width - secondDisplay.implicitWidth)) : implicitWidth
        leftPadding: 10 * skin.dp
        rightPadding: 6 * skin.dp
        text: skin.hostComponent ? skin.hostComponent.label : ""
        font.family: L.Fonts.condensed
        font.pixelSize: 26 * skin.dp
        font.bold: true
        color: L.Palette.gray2
    }
    BU.Label {
        id: secondDisplay
        objectName: "secondLabelDisplay"
        anchors.left: labelDisplay.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        rightPadding: 10 * skin.dp
        text: skin.secondLabel
        font.family: L.Fonts.materialIcons
        font.pixelSize: 30 * skin.dp
        color: L.Palette.gray2
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]
}
