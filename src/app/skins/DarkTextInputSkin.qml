import QtQuick
import Brenlo as B
import Ledgerwick as L

// Dark text field with a rounded border. Its metrics come in three sets, drawn for 320, 240 and
// 160 dpi (every other density class takes the 160 set); a set's pixels are pixels at its own
// density, turned into item pixels like any authored size, so the field keeps its size everywhere.
B.Skin {
    id: skin
    readonly property int densityClass: B.Density.runtimeDPI
    readonly property int metricsDPI: densityClass === 320 ? 320 : densityClass === 240 ? 240 : 160
    readonly property string borderDrawing: "TextInput_border" + metricsDPI
    readonly property int cornerEllipse: metricsDPI === 320 ? 24 : 12
    readonly property int defaultWidth: metricsDPI === 320 ? 600 : metricsDPI === 240 ? 440 : 300
    readonly property int defaultHeight: metricsDPI === 320 ? 66 : metricsDPI === 240 ? 50 : 33
    readonly property int borderSize: metricsDPI === 320 ? 2 : 1
    // Item pixels per pixel of the metrics set.
    readonly property real devicePx: B.Density.scale * B.Density.applicationDPI / metricsDPI

    implicitWidth: defaultWidth * devicePx
    implicitHeight: defaultHeight * devicePx
    state: hostComponent ? hostComponent.skinState : "normal"

    Rectangle {
        id: border
        objectName: "border"
        anchors.fill: parent
        radius: skin.cornerEllipse / 2 * skin.devicePx
        color: L.Palette.black2
        border.width: skin.borderSize * skin.devicePx
        border.color: L.Palette.black
    }
    TextInput {
        objectName: "textInput"
        anchors.fill: parent
        anchors.leftMargin: skin.cornerEllipse * skin.devicePx
        anchors.rightMargin: skin.cornerEllipse * skin.devicePx
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        font.family: L.Fonts.text
        font.pixelSize: skin.defaultHeight * 0.45 * skin.devicePx
        color: L.Palette.white
        selectionColor: L.Palette.gray2
    }

    states: [
        State { name: "normal" },
        State {
            name: "focused"
            PropertyChanges { target: border; border.color: L.Palette.light }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
