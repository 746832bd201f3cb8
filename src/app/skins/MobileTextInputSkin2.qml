import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// 90 px text field whose prompt floats above the text once there is one.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    property real promptOffset: 5
    property real promptScale: 1
    property real promptAlpha: 0.6
    /** Room kept free right of the text (for a button over the field). */
    property real fieldRightMargin: 0

    implicitWidth: 600 * dp
    implicitHeight: 90 * dp
    state: hostComponent ? hostComponent.skinState : "normal"

    function placePrompt(animated) {
        const up = field.text.length > 0
        promptMove.stop()
        if (animated) {
            offsetTo.to = up ? 48 : 5
            scaleTo.to = up ? 0.65 : 1
            alphaTo.to = up ? 1 : 0.6
            promptMove.start()
        } else {
            promptOffset = up ? 48 : 5
            promptScale = up ? 0.65 : 1
            promptAlpha = up ? 1 : 0.6
        }
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: "transparent"
        Rectangle {
            objectName: "bgFill"
            anchors.fill: parent
            color: L.Palette.white
            opacity: 0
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
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: skin.fieldRightMargin
        anchors.bottom: underline.top
        anchors.bottomMargin: 8 * skin.dp
        height: 44 * skin.dp
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        font.family: L.Fonts.text
        font.pixelSize: 32 * skin.dp
        color: L.Palette.black
        selectionColor: L.Palette.green
        onTextChanged: skin.placePrompt(true)
    }
    BU.Label {
        id: promptLabel
        objectName: "promptLabel"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: skin.promptOffset * skin.dp
        height: 50 * skin.dp
        width: skin.width / skin.promptScale
        transformOrigin: Item.BottomLeft
        scale: skin.promptScale
        opacity: skin.promptAlpha
        font.family: L.Fonts.text
        font.pixelSize: 32 * skin.dp
        color: L.Palette.gray2
    }
    ParallelAnimation {
        id: promptMove
        NumberAnimation { id: offsetTo; target: skin; property: "promptOffset"; duration: 100 }
        NumberAnimation { id: scaleTo; target: skin; property: "promptScale"; duration: 100 }
        NumberAnimation { id: alphaTo; target: skin; property: "promptAlpha"; duration: 100 }
    }

    onStateChanged: placePrompt(false)
    Component.onCompleted: placePrompt(false)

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
