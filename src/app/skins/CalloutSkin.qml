import QtQuick
import Brenlo as B
import Ledgerwick as L

// The app's callouts: content on a plain background with a drop shadow, no arrow. The panel stands
// on the window, where the callout places itself; it fades out when the callout closes.
L.CalloutSkin {
    id: skin
    readonly property bool showing: popUp ? popUp.shown : false

    densityClass: B.Density.runtimeDPI
    contentBackgroundColor: L.Palette.white
    implicitWidth: 0
    implicitHeight: 0
    state: hostComponent ? hostComponent.skinState : "closed"
    states: [State { name: "normal" }, State { name: "disabled" }, State { name: "closed" }]

    MouseArea {
        objectName: "modalBlocker"
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        visible: skin.showing && skin.popUp.modal
        onPressed: skin.popUp.pressOutside()
    }

    Item {
        id: panel
        objectName: "panel"
        visible: skin.showing
        width: contentGroup.implicitWidth
        height: contentGroup.implicitHeight
        // The margin is read beside the call so that a new one places the panel again.
        x: visible ? (skin.popUp.edgeMargin, skin.popUp.placeIn(parent, Qt.size(width, height)).x) : 0
        y: visible ? (skin.popUp.edgeMargin, skin.popUp.placeIn(parent, Qt.size(width, height)).y) : 0
        opacity: skin.alpha
        layer.enabled: skin.layered && B.Density.bitmapCaching

        // A soft shadow straight down: layers spread over the blur, offset by the distance.
        Repeater {
            model: 4
            Rectangle {
                readonly property real spread: skin.shadowBlurPx * (index + 1) / 8
                x: -spread
                y: skin.shadowDistancePx - spread
                width: panel.width + 2 * spread
                height: panel.height + 2 * spread
                radius: spread
                color: "black"
                opacity: skin.shadowAlpha * 0.18 / (index + 1)
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: skin.drawsBackground
            color: skin.contentBackgroundColor
            opacity: skin.contentBackgroundAlpha
        }
        Item {
            id: contentGroup
            objectName: "contentGroup"
            anchors.fill: parent
            clip: skin.drawsBackground
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
        MouseArea {
            // Presses inside the callout never reach what lies under it.
            anchors.fill: parent
            z: -1
        }
    }
}
