import QtQuick
import Ledgerwick as L

// A scroller's skin with no scroll-bar parts; black while its picture is taken for a focus highlight.
L.NoScrollBarScrollerSkin {
    id: skin

    Rectangle {
        objectName: "captureFill"
        anchors.fill: parent
        color: "#000000"
        visible: skin.captureFill
    }
}
