import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// One journal row: the event and its total with the badges beside, the employee, the time and
// register, the transaction number on the right, a line at the bottom. Everything comes from the
// host; hidden badges take no room.
L.POSJournalEventsListRenderer {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: 120 * dp
    width: ListView.view ? ListView.view.width : implicitWidth

    Rectangle {
        anchors.fill: parent
        color: row.pressed || row.selected ? L.Palette.light : L.Palette.white
    }
    Row {
        id: top
        x: 24 * row.dp
        y: 16 * row.dp
        spacing: 10 * row.dp
        width: parent.width - x - transId.width - 48 * row.dp
        BU.Label {
            id: evt
            objectName: "evtLabel"
            width: Math.min(implicitWidth, top.width - badges.width - top.spacing)
            elide: Text.ElideRight
            text: row.evtText
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 30 * row.dp
            color: L.Palette.black
        }
        Row {
            id: badges
            spacing: 6 * row.dp
            anchors.verticalCenter: evt.verticalCenter
            Repeater {
                model: [{ name: "aWarning", text: "A", tint: L.Palette.yellow },
                        { name: "nWarning", text: "N", tint: L.Palette.gray2 },
                        { name: "rWarning", text: "R", tint: L.Palette.red },
                        { name: "vWarning", text: "V", tint: L.Palette.red2 },
                        { name: "dWarning", text: "D", tint: L.Palette.green },
                        { name: "cWarning", text: "C", tint: L.Palette.black2 },
                        { name: "bWarning", text: L.MaterialIcon.RECEIPT, tint: L.Palette.green2 }]
                Rectangle {
                    required property var modelData
                    objectName: modelData.name
                    visible: row[modelData.name]
                    width: 40 * row.dp
                    height: 40 * row.dp
                    radius: 20 * row.dp
                    color: modelData.tint
                    BU.Label {
                        anchors.centerIn: parent
                        text: parent.modelData.text
                        font.family: parent.modelData.name === "bWarning" ? L.Fonts.materialIcons : L.Fonts.text
                        font.bold: true
                        font.pixelSize: 24 * row.dp
                        color: L.Palette.white
                    }
                }
            }
        }
    }
    BU.Label {
        id: transId
        objectName: "transIdLabel"
        anchors.right: parent.right
        anchors.rightMargin: 24 * row.dp
        y: 18 * row.dp
        text: row.transIdText
        font.family: L.Fonts.text
        font.pixelSize: 26 * row.dp
        color: L.Palette.gray2
    }
    BU.Label {
        objectName: "employeeLabel"
        x: 24 * row.dp
        y: 66 * row.dp
        width: parent.width / 2 - 36 * row.dp
        elide: Text.ElideRight
        text: row.employeeText
        font.family: L.Fonts.text
        font.pixelSize: 26 * row.dp
        color: L.Palette.black2
    }
    BU.Label {
        objectName: "pinLabel"
        anchors.right: parent.right
        anchors.rightMargin: 24 * row.dp
        y: 66 * row.dp
        width: parent.width / 2 - 12 * row.dp
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        text: row.pinText
        font.family: L.Fonts.text
        font.pixelSize: 24 * row.dp
        color: L.Palette.gray2
    }
    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, 2 * row.dp)
        color: L.Palette.grayline
    }
}
