import QtQuick
import Brenlo as B
import Ledgerwick as L

// The white card behind the info panels of the shift and document screens; drawn once and kept.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    implicitWidth: contentGroup.childrenRect.width
    implicitHeight: contentGroup.childrenRect.height
    state: hostComponent && hostComponent.skinState ? hostComponent.skinState : "disabled"
    layer.enabled: B.Density.bitmapCaching

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: L.Palette.white
        border.color: L.Palette.grayline
        border.width: 2 * skin.dp
        radius: 6 * skin.dp
    }
    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
    }

    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]
}
