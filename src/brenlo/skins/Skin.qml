import QtQuick
import Brenlo as B

// Base of the in-house skins: the application's authoring density, and its ratio to 240 dpi.
B.Skin {
    readonly property real applicationDPI: B.Density.applicationDPI
    readonly property real dpiRatio: applicationDPI / 240
}
