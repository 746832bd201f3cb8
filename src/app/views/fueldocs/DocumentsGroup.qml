import QtQuick
import Brenlo as B
import Ledgerwick as L

L.DocumentsGroup {
    id: group
    readonly property real dp: B.Density.scale
    implicitHeight: Math.max(1, entries.count) * 92 * dp + 24 * dp
    visible: entries.count > 0
    Rectangle {
        anchors.fill: parent
        anchors.margins: 12 * group.dp
        radius: 6 * group.dp
        color: L.Palette.white
        ListView {
            id: entries
            objectName: "documentsList"
            anchors.fill: parent
            interactive: false
            model: group.documentsListCollection
            delegate: Item {
                required property var modelData
                required property int index
                width: ListView.view.width
                height: 92 * group.dp
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 24 * group.dp
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.text
                    font.pixelSize: 30 * group.dp
                    color: L.Palette.black
                    text: parent.modelData.name
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * group.dp
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.materialIcons
                    font.pixelSize: 40 * group.dp
                    color: L.Palette.gray
                    text: L.MaterialIcon.CHEVRON_RIGHT
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.max(1, group.dp); color: L.Palette.grayline; visible: parent.index < entries.count - 1 }
                TapHandler { onTapped: group.documentsList_changeHandler(parent.index) }
            }
        }
    }
}
