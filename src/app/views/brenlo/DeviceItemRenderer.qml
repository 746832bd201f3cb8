import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// One ordering device: its picture (a kiosk on its stand, or a tablet), name and PIN, online
// state, POS type and app version, and the POS link icon on the right when there is one.
L.DeviceItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: 120 * dp
    width: ListView.view ? ListView.view.width : implicitWidth

    Rectangle {
        anchors.fill: parent
        color: row.pressed || row.selected ? L.Palette.light : L.Palette.white
    }
    Item {
        id: picture
        objectName: row.picture === "KD" ? "kdPicture" : "otPicture"
        x: 24 * row.dp
        width: 72 * row.dp
        height: 88 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        // KD: a kiosk, a tall screen on a foot.
        Rectangle {
            visible: row.picture === "KD"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44 * row.dp
            height: 64 * row.dp
            radius: 5 * row.dp
            color: L.Palette.black2
            Rectangle {
                anchors.fill: parent
                anchors.margins: 5 * row.dp
                radius: 2 * row.dp
                color: L.Palette.green2
            }
        }
        Rectangle {
            visible: row.picture === "KD"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64 * row.dp
            width: 8 * row.dp
            height: 16 * row.dp
            color: L.Palette.black2
        }
        Rectangle {
            visible: row.picture === "KD"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80 * row.dp
            width: 36 * row.dp
            height: 6 * row.dp
            radius: 3 * row.dp
            color: L.Palette.black2
        }
        // OT: a tablet lying across.
        Rectangle {
            visible: row.picture === "OT"
            anchors.centerIn: parent
            width: 72 * row.dp
            height: 50 * row.dp
            radius: 7 * row.dp
            color: L.Palette.black2
            Rectangle {
                anchors.fill: parent
                anchors.margins: 5 * row.dp
                anchors.leftMargin: 9 * row.dp
                anchors.rightMargin: 9 * row.dp
                radius: 2 * row.dp
                color: L.Palette.gray
            }
        }
    }
    Column {
        x: picture.x + picture.width + 20 * row.dp
        width: parent.width - x - (icon.visible ? icon.width + 48 : 24) * row.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * row.dp
        Row {
            width: parent.width
            spacing: 12 * row.dp
            BU.Label {
                objectName: "nameLabel"
                width: Math.min(implicitWidth, parent.width - state.implicitWidth - parent.spacing)
                elide: Text.ElideRight
                text: row.nameText
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 28 * row.dp
                color: L.Palette.black
            }
            BU.Label {
                id: state
                objectName: "onlineLabel"
                anchors.baseline: parent.children[0].baseline
                text: row.onlineText
                font.family: L.Fonts.text
                font.pixelSize: 24 * row.dp
                color: row.online ? L.Palette.green : L.Palette.gray2
            }
        }
        BU.Label {
            objectName: "pinLabel"
            width: parent.width
            elide: Text.ElideRight
            text: row.pinText
            font.family: L.Fonts.text
            font.pixelSize: 24 * row.dp
            color: L.Palette.black2
        }
        BU.Label {
            objectName: "detailsLabel"
            width: parent.width
            elide: Text.ElideRight
            text: [row.posTypeText, row.versionText].filter(t => t !== "").join("   ")
            font.family: L.Fonts.text
            font.pixelSize: 22 * row.dp
            color: L.Palette.gray2
        }
    }
    BU.Label {
        id: icon
        objectName: "posStatusIcon"
        visible: row.posStatusVisible
        anchors.right: parent.right
        anchors.rightMargin: 24 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        text: row.posStatusGlyph
        font.family: L.Fonts.materialIcons
        font.pixelSize: 48 * row.dp
        color: row.posStatusStyle === ".green" ? L.Palette.green : L.Palette.red
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, 2 * row.dp)
        color: L.Palette.grayline
    }
}
