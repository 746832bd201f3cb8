import QtQuick
import Ledgerwick as L

// The location summary; its card stack comes with the location screens.
L.LocationMenuView {
    id: view
    objectName: "locationMenuView"

    Rectangle {
        anchors.fill: parent
        color: "#f2f2f2"
    }
}
