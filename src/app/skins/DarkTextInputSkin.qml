import QtQuick
import Brenlo as B
import Ledgerwick as L

// Dark text field with a rounded border; its metrics follow the screen's density class, in
// device pixels of that class.
B.Skin {
    id: skin
    readonly property int densityClass: B.Density.runtimeDPI
    readonly property string borderDrawing: densityClass === 320 ? "TextInput_border320"
                                           : densityClass === 240 ? "TextInput_border240" : "TextInput_border160"
    readonly property int cornerEllipse: densityClass === 320 ? 24 : 12
    readonly property int defaultWidth: densityClass === 320 ? 600 : densityClass === 240 ? 440 : 300
    readonly property int defaultHeight: densityClass === 320 ? 66 : densityClass === 240 ? 50 : 33
    readonly property int borderSize: densityClass === 320 ? 2 : 1
    readonly property real devicePx: 1 / B.Density.devicePixelRatio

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
