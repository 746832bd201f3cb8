import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A check box: the app's own empty box in "up", a filled box with a tick when selected, a pressed
// tint while down, half alpha when disabled; the label beside the box.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    readonly property bool isSelected: state.indexOf("AndSelected") > 0
    readonly property bool isDown: state.indexOf("down") === 0
    property bool ticked: isSelected
    onIsSelectedChanged: if (isSelected) ticked = true
    implicitWidth: symbol.width + 20 * dp + labelDisplay.implicitWidth
    implicitHeight: Math.max(64 * dp, labelDisplay.implicitHeight)
    state: hostComponent ? hostComponent.skinState : "up"

    Item {
        id: symbol
        objectName: "symbol"
        width: 48 * skin.dp
        height: 48 * skin.dp
        anchors.verticalCenter: parent.verticalCenter

        Image {
            id: upPicture
            objectName: "upSymbol"
            anchors.fill: parent
            source: "qrc:/qt/qml/Ledgerwick/Ui/skins/assets/CheckBox_up.svg"
            sourceSize: Qt.size(width, height)
            visible: false
        }
        Rectangle {
            id: box
            objectName: "box"
            x: 5 * skin.dp
            y: 5 * skin.dp
            width: 38 * skin.dp
            height: 38 * skin.dp
            radius: 5 * skin.dp
            border.width: 4 * skin.dp
            border.color: skin.isSelected ? L.Palette.green : L.Palette.gray2
            color: skin.isSelected ? L.Palette.green : (skin.isDown ? L.Palette.grayline : L.Palette.white)
            visible: !upPicture.visible
        }
        // The tick (and the shapes module it is drawn with) is built the first time the box is
        // selected, and kept.
        Loader {
            id: tick
            objectName: "tick"
            anchors.fill: box
            visible: skin.isSelected && box.visible
            active: skin.ticked
            source: "CheckBoxTick.qml"
        }
    }
    BU.Label {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.left: symbol.right
        anchors.leftMargin: 20 * skin.dp
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: skin.hostComponent ? skin.hostComponent.label : ""
        font.family: L.Fonts.text
        font.pixelSize: 28 * skin.dp
        color: L.Palette.black
    }

    states: [
        State {
            name: "up"
            PropertyChanges { target: upPicture; visible: true }
        },
        State { name: "over" },
        State { name: "down" },
        State {
            name: "disabled"
            PropertyChanges { target: upPicture; visible: true }
            PropertyChanges { target: skin; opacity: 0.5 }
        },
        State { name: "upAndSelected" },
        State { name: "overAndSelected" },
        State { name: "downAndSelected" },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
