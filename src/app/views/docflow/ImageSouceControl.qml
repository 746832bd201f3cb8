import QtQuick
import Brenlo as B
import Ledgerwick as L

L.ImageSouceControl {
    id: control
    readonly property real dp: B.Density.scale
    implicitWidth: 60 * dp
    implicitHeight: 130 * dp
    Column {
        anchors.centerIn: parent
        spacing: 10 * control.dp
        Repeater {
            model: [[L.MaterialIcon.CAMERA, "camera"], [L.MaterialIcon.FOLDER_IMAGE, "folder"]]
            Rectangle {
                required property var modelData
                objectName: modelData[1] + "Button"
                width: 60 * control.dp
                height: 60 * control.dp
                radius: width / 2
                color: "#009EE1"
                Text {
                    anchors.centerIn: parent
                    font.family: L.Fonts.materialIcons
                    font.pixelSize: 36 * control.dp
                    color: "#FFFFFF"
                    text: parent.modelData[0]
                }
                TapHandler {
                    onTapped: parent.modelData[1] === "camera" ? control.cameraPressed() : control.folderPressed()
                }
            }
        }
    }
}
