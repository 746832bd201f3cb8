import QtQuick
import Ledgerwick as L

// The emphasized low text button: the same band in the accent colour with a bold white label.
TextButtonSkin {
    fillColor: L.Palette.green
    textColor: L.Palette.white
    emphasized: true
}
