import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The document's pages in a row: a spinner while a page loads; the camera and the gallery add pictures.
Item {
    id: strip
    property var card
    readonly property real dp: B.Density.scale
    height: 240 * dp

    Rectangle { anchors.fill: parent; color: L.Palette.light }
    ListView {
        id: pages
        objectName: "pages"
        x: 20 * strip.dp
        width: strip.width - sources.width - 60 * strip.dp
        height: strip.height
        orientation: ListView.Horizontal
        spacing: 16 * strip.dp
        clip: true
        model: strip.card ? strip.card.imagesCollection : null
        delegate: Item {
            id: page
            required property var item
            required property int index
            width: 150 * strip.dp
            height: pages.height
            readonly property bool loading: typeof page.item === "string"
            Rectangle {
                anchors.fill: thumb
                anchors.margins: -2 * strip.dp
                color: "white"
                border.color: L.Palette.grayline
            }
            Image {
                id: thumb
                objectName: "pageThumb"
                anchors.centerIn: parent
                width: parent.width
                height: parent.height - 40 * strip.dp
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 300
                source: page.loading || !page.item ? "" : page.item.url
            }
            BU.Throbber {
                objectName: "pageSpinner"
                anchors.centerIn: parent
                size: 40 * strip.dp
                visible: page.loading
                play: visible
            }
            TapHandler {
                onDoubleTapped: if (!page.loading) strip.card.showFullscreen(page.index)
            }
        }
    }
    Column {
        id: sources
        objectName: "sourceControl"
        anchors.right: parent.right
        anchors.rightMargin: 20 * strip.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10 * strip.dp
        Repeater {
            model: [{ name: "cameraButton", glyph: L.MaterialIcon.CAMERA, camera: true },
                    { name: "folderButton", glyph: L.MaterialIcon.FOLDER_IMAGE, camera: false }]
            BU.Label {
                required property var modelData
                objectName: modelData.name
                width: 60 * strip.dp
                height: 60 * strip.dp
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData.glyph
                font.family: L.Fonts.materialIcons
                font.pixelSize: 50 * strip.dp
                color: strip.card && strip.card.editable ? "#009ee1" : L.Palette.grayline
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (strip.card) strip.card.addPicture(parent.modelData.camera)
                }
            }
        }
    }
}
