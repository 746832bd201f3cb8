import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// 50 px text field with a fixed prompt, shown while the field is empty.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale

    implicitWidth: 600 * dp
    implicitHeight: 50 * dp
    state: hostComponent ? hostComponent.skinState : "normal"

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: "transparent"
        Rectangle {
            objectName: "bgFill"
            anchors.fill: parent
            color: L.Palette.white
        }
    }
    Rectangle {
        id: underline
        objectName: "underline"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 2 * skin.dp
        color: L.Palette.grayline
    }
    TextInput {
        id: field
        objectName: "textInput"
        anchors.fill: parent
        anchors.leftMargin: 10 * skin.dp
        anchors.rightMargin: 10 * skin.dp
        anchors.bottomMargin: underline.height
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        font.family: L.Fonts.text
        font.pixelSize: 28 * skin.dp
        color: L.Palette.black
        selectionColor: L.Palette.green
    }
    BU.Label {
        objectName: "promptLabel"
        anchors.fill: field
        visible: field.text.length === 0
        font: field.font
        color: L.Palette.gray2
    }

    states: [
        State { name: "normal" },
        State {
            name: "focused"
            PropertyChanges { target: underline; height: 4 * skin.dp; color: L.Palette.green }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
