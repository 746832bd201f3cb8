import QtQuick
import QtQuick.Controls
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.ImagesListGroup {
    id: group
    readonly property real dp: B.Density.scale
    implicitHeight: 180 * dp
    LU.ImageSouceControl {
        id: source
        objectName: "imageSourceControl"
        visible: group.editable
        anchors.left: parent.left
        anchors.leftMargin: group.editable ? 12 * group.dp : 0
        anchors.verticalCenter: parent.verticalCenter
        width: group.editable ? implicitWidth : 0
        onGetFromCamera: group.getFromCamera()
        onGetFromFolder: group.getFromFolder()
    }
    ListView {
        objectName: "imagesList"
        anchors.left: source.right
        anchors.leftMargin: group.editable ? 12 * group.dp : 0
        anchors.right: parent.right
        height: parent.height
        orientation: ListView.Horizontal
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: group.touchMode
        ScrollBar.horizontal: ScrollBar {
            objectName: "imagesScrollBar"
            policy: group.scrollBarsShown ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }
        model: group.imagesCollection
        delegate: LU.ImageItemRenderer {
            required property var item
            height: ListView.view.height
            width: implicitWidth
            strip: group
            rowData: item
        }
    }
}
