import QtQuick
import Ledgerwick as L

// The action button on white bars: dark label, light highlight, half alpha when disabled.
ActionButtonSkin {
    highlightColor: L.Palette.light
    textColor: L.Palette.black
    disabledAlpha: 0.5
}
