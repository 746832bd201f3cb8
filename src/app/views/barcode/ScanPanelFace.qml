import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// What both scan overlays show: a nearly clear layer that takes every tap, the refused-camera
// notice, and the scanner's screen while it is up.
Item {
    id: face
    property var panel: null
    readonly property real dp: B.Density.scale
    anchors.fill: parent

    Rectangle {
        objectName: "layer"
        anchors.fill: parent
        color: L.Palette.black
        opacity: 0.1
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (face.panel) face.panel.tap()
    }
    Rectangle {
        objectName: "deniedNotice"
        visible: face.panel ? face.panel.accessDenied : false
        anchors.centerIn: parent
        width: Math.min(parent.width - 80 * face.dp, 600 * face.dp)
        height: notice.implicitHeight + 60 * face.dp
        radius: 12 * face.dp
        color: "#121212"
        BU.Label {
            id: notice
            anchors.centerIn: parent
            width: parent.width - 60 * face.dp
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("camera_access_denied")
            font.family: L.Fonts.text
            font.pixelSize: 32 * face.dp
            color: L.Palette.white
        }
    }
    LU.BarcodeScanScreen {
        objectName: "scanScreen"
        anchors.fill: parent
    }
}
