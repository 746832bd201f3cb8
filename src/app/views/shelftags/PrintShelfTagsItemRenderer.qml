import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// A basket row: picture, name and full code, the remove button; the selected row is highlighted.
L.PrintShelfTagsItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    readonly property var token: row.imageAddress !== "" ? B.ImageDataCache.getImageData(row.imageAddress) : null
    property bool selected: false
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 640 * dp
    implicitHeight: 100 * dp
    state: selected ? "selected" : "normal"
    states: [State { name: "normal" }, State { name: "selected" }]

    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        color: row.state === "selected" ? L.Palette.light : L.Palette.white
    }
    Item {
        id: picture
        x: 20 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 72 * row.dp
        height: 72 * row.dp
        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            visible: status === Image.Ready
            source: row.token ? row.token.url : ""
        }
        BU.Label {
            anchors.centerIn: parent
            visible: !row.token
            text: L.MaterialIcon.IMAGE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 48 * row.dp
            color: L.Palette.grayline
        }
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: 20 * row.dp
        anchors.right: remove.left
        anchors.rightMargin: 12 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * row.dp
        BU.Label {
            objectName: "nameLabel"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: row.nameText
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 28 * row.dp
            color: L.Palette.black
        }
        BU.Label {
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: row.codeText
            font.family: L.Fonts.text
            font.pixelSize: 24 * row.dp
            color: L.Palette.gray2
        }
    }
    BU.Label {
        id: remove
        objectName: "removeButton"
        anchors.right: parent.right
        anchors.rightMargin: 12 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 64 * row.dp
        height: 64 * row.dp
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: L.MaterialIcon.CLOSE
        font.family: L.Fonts.materialIcons
        font.pixelSize: 40 * row.dp
        elide: Text.ElideNone
        color: L.Palette.red
        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => { row.removePressed(); mouse.accepted = true }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, 2 * row.dp)
        color: L.Palette.grayline
    }
}
