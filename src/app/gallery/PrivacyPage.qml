import QtQuick
import QtQuick.Window
import Ledgerwick.Ui as LU

// The privacy card on its own, for screenshots.
Window {
    width: 400
    height: 720
    visible: true
    color: "white"

    LU.PrivacyPolicyView {
        objectName: "privacyPolicyView"
        visible: true
    }
}
