import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The daily entry panel of the location summary: a title and the two entries.
L.DataEntryGroup {
    id: group
    readonly property real dp: B.Density.scale
    implicitHeight: visible ? 2 * 92 * dp + 84 * dp : 0
    visible: allowed
    Rectangle {
        anchors.fill: parent
        anchors.margins: 12 * group.dp
        radius: 6 * group.dp
        color: L.Palette.white
        BU.Label {
            x: 24 * group.dp; y: 14 * group.dp
            font.family: L.Fonts.text; font.pixelSize: 30 * group.dp; font.bold: true; color: L.Palette.black
            text: qsTrId("daily_entry")
        }
        ListView {
            id: entries
            objectName: "documentsList"
            y: 60 * group.dp
            width: parent.width
            height: parent.height - y
            interactive: false
            model: group.documentsList
            delegate: Item {
                required property var modelData
                required property int index
                width: ListView.view.width
                height: 92 * group.dp
                BU.Label {
                    anchors.left: parent.left; anchors.leftMargin: 24 * group.dp
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.text; font.pixelSize: 30 * group.dp; color: L.Palette.black
                    text: parent.modelData.name
                }
                Text {
                    anchors.right: parent.right; anchors.rightMargin: 12 * group.dp
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.materialIcons; font.pixelSize: 40 * group.dp; color: L.Palette.gray
                    text: L.MaterialIcon.CHEVRON_RIGHT
                }
                TapHandler { onTapped: group.documentsList_changeHandler(parent.index) }
            }
        }
    }
}
