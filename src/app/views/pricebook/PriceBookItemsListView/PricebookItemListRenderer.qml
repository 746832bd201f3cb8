import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// One item row: the picture when there is one, the name and the full code, the view mark on the
// right; a proposal sits on a tinted background with the add mark instead. Texts are plain.
L.PricebookItemListRenderer {
    id: row
    readonly property real dp: B.Density.scale
    readonly property var token: row.imageAddress !== "" ? B.ImageDataCache.getImageData(row.imageAddress) : null
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: 120 * dp

    Rectangle {
        anchors.fill: parent
        color: L.Palette.white
    }
    Rectangle {
        objectName: "bgRect"
        anchors.fill: parent
        visible: row.isProposal
        color: L.Palette.light
    }
    Image {
        id: picture
        objectName: "image"
        visible: row.hasImage
        x: 24 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 88 * row.dp : 0
        height: 88 * row.dp
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: row.token ? row.token.url : ""
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: (row.hasImage ? 20 : 0) * row.dp + (row.hasImage ? 0 : 24 * row.dp)
        anchors.right: marks.left
        anchors.rightMargin: 16 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6 * row.dp
        BU.Label {
            objectName: "nameLabel"
            width: parent.width
            visible: text !== ""
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: row.nameText
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 30 * row.dp
            color: L.Palette.black
        }
        BU.Label {
            objectName: "extraTextLabel"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: row.extraText
            font.family: L.Fonts.text
            font.pixelSize: 26 * row.dp
            color: row.isProposal ? L.Palette.green : L.Palette.gray2
        }
    }
    Item {
        id: marks
        anchors.right: parent.right
        anchors.rightMargin: 12 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 88 * row.dp
        height: 88 * row.dp
        BU.Label {
            objectName: "decoratorIcon"
            visible: row.isItem
            anchors.centerIn: parent
            text: L.MaterialIcon.EYE_OUTLINE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 44 * row.dp
            color: L.Palette.gray2
        }
        BU.Label {
            objectName: "addLabel"
            visible: row.isProposal
            anchors.centerIn: parent
            text: L.MaterialIcon.PLUS_CIRCLE_OUTLINE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 44 * row.dp
            color: L.Palette.green
        }
        MouseArea {
            anchors.fill: parent
            enabled: row.isItem
            onClicked: row.viewMarkPressed()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, 2 * row.dp)
        color: L.Palette.grayline
    }
}
