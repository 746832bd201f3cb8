import QtQuick
import QtQuick.Templates as T
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The password toggle: selected means masked. One glyph while the text shows, the other while masked.
T.AbstractButton {
    id: button
    readonly property real dp: B.Density.scale
    checkable: true
    implicitWidth: 60 * dp
    implicitHeight: 60 * dp
    focusPolicy: Qt.NoFocus
    state: (!enabled ? "disabled" : pressed ? "down" : hovered ? "over" : "up") + (checked ? "AndSelected" : "")

    background: Rectangle {
        color: button.pressed ? L.Palette.light : "transparent"
        radius: width / 2
    }
    contentItem: Item {
        BU.Label {
            objectName: "shownLabel"
            anchors.centerIn: parent
            visible: !button.checked
            text: L.MaterialIcon.EYE_OFF_OUTLINE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 40 * button.dp
            color: L.Palette.gray2
        }
        BU.Label {
            objectName: "maskedLabel"
            anchors.centerIn: parent
            visible: button.checked
            text: L.MaterialIcon.EYE_OUTLINE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 40 * button.dp
            color: L.Palette.gray2
        }
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled"; PropertyChanges { target: button; opacity: 0.5 } },
        State { name: "upAndSelected" },
        State { name: "overAndSelected" },
        State { name: "downAndSelected" },
        State { name: "disabledAndSelected" }
    ]
}
