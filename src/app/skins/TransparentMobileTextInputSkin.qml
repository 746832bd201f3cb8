import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The inline entry field: no frame, the stored value shown as the prompt under what is typed.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    implicitWidth: 200 * dp
    implicitHeight: 60 * dp
    state: hostComponent ? hostComponent.skinState : "normal"

    BU.Label {
        objectName: "promptDisplay"
        anchors.fill: parent
        horizontalAlignment: Text.AlignRight
        visible: field.text.length === 0
        font: field.font
        color: L.Palette.gray2
    }
    TextInput {
        id: field
        objectName: "textDisplay"
        anchors.fill: parent
        horizontalAlignment: TextInput.AlignRight
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        font.family: L.Fonts.text
        font.pixelSize: 30 * skin.dp
        color: L.Palette.black
    }
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
