import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A radio button drawn in code, with a growing dot when selected and a ripple under the finger.
L.RadioButtonSkin {
    id: skin
    readonly property real dp: B.Density.scale
    state: hostComponent ? hostComponent.skinState : "up"
    implicitWidth: Math.max(minSize * dp, 2 * centerCircle * dp + gap * dp + labelDisplay.implicitWidth)
    implicitHeight: Math.max(minSize * dp, labelDisplay.implicitHeight)
    chromeColor: L.Palette.white
    backgroundAlpha: 0
    selectColor: L.Palette.green
    unselectColor: L.Palette.gray2
    disabledColor: L.Palette.gray
    inkColor: L.Palette.gray

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: skin.chromeColor
        opacity: skin.backgroundAlpha
    }
    BU.Label {
        id: labelDisplay
        objectName: "labelDisplay"
        width: Math.max(0, skin.width - x)
        text: skin.hostComponent ? skin.hostComponent.label : ""
        font.family: L.Fonts.text
        font.pixelSize: 28 * skin.dp
        color: skin.state.indexOf("disabled") === 0 ? L.Palette.gray : L.Palette.black
    }
}
