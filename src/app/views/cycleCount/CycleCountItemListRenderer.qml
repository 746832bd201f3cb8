import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// One entry: picture, name and entry-number box on the left; the count field, its picker
// control, show-item and remove on the right. Rows of the ticket's selected UPC are tinted.
L.CycleCountItemListRenderer {
    id: row
    readonly property real dp: B.Density.scale
    readonly property var token: row.imageAddress !== "" ? B.ImageDataCache.getImageData(row.imageAddress) : null
    property bool selected: false
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 640 * dp
    implicitHeight: 140 * dp

    component IconButton: BU.Label {
        id: button
        signal down
        signal clicked
        property bool active: true
        width: 64 * row.dp
        height: 64 * row.dp
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: L.Fonts.materialIcons
        font.pixelSize: 40 * row.dp
        elide: Text.ElideNone
        color: L.Palette.gray2
        opacity: active ? 1 : 0.35
        MouseArea {
            anchors.fill: parent
            enabled: button.active
            onPressed: (mouse) => { button.down(); mouse.accepted = true }
            onClicked: button.clicked()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: row.upcSelected || row.selected ? L.Palette.light : L.Palette.white
    }
    Item {
        id: picture
        x: 20 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 88 * row.dp
        height: 88 * row.dp
        Image {
            objectName: "image"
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
            font.pixelSize: 56 * row.dp
            color: L.Palette.grayline
        }
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: 20 * row.dp
        anchors.right: countGroup.left
        anchors.rightMargin: 12 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8 * row.dp
        BU.Label {
            objectName: "nameLabel"
            width: parent.width
            elide: Text.ElideRight
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: row.nameText
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 28 * row.dp
            color: L.Palette.black
        }
        Row {
            objectName: "entryNumberCheckBox"
            spacing: 10 * row.dp
            Rectangle {
                id: box
                width: 34 * row.dp
                height: 34 * row.dp
                radius: 4 * row.dp
                border.width: Math.max(1, 2 * row.dp)
                border.color: L.Palette.gray2
                color: row.upcSelected ? L.Palette.black2 : L.Palette.white
                BU.Label {
                    anchors.centerIn: parent
                    visible: row.upcSelected
                    text: L.MaterialIcon.CHECK
                    font.family: L.Fonts.materialIcons
                    font.pixelSize: 28 * row.dp
                    color: L.Palette.white
                }
            }
            BU.Label {
                anchors.verticalCenter: box.verticalCenter
                text: qsTrId("cycle_count_entry").arg(row.entryNumber).arg(row.totalText)
                font.family: L.Fonts.text
                font.pixelSize: 24 * row.dp
                color: L.Palette.gray2
            }
            TapHandler { onTapped: row.entryNumberToggled(!row.upcSelected) }
        }
    }
    Row {
        id: countGroup
        anchors.right: parent.right
        anchors.rightMargin: 8 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * row.dp
        Rectangle {
            width: 110 * row.dp
            height: 64 * row.dp
            anchors.verticalCenter: parent.verticalCenter
            radius: 6 * row.dp
            color: L.Palette.white
            border.color: L.Palette.grayline
            opacity: row.locked ? 0.5 : 1
            TextInput {
                id: countInput
                objectName: "inventoryCountInput"
                anchors.fill: parent
                anchors.leftMargin: 10 * row.dp
                anchors.rightMargin: 10 * row.dp
                verticalAlignment: TextInput.AlignVCenter
                horizontalAlignment: TextInput.AlignHCenter
                clip: true
                readOnly: row.locked
                maximumLength: 7
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                font.family: L.Fonts.text
                font.pixelSize: 30 * row.dp
                color: L.Palette.black
                text: row.countText
                onTextEdited: row.countEdited(text)
            }
        }
        IconButton {
            objectName: "changeCountButton"
            text: L.MaterialIcon.MENU_DOWN
            active: !row.locked
            onClicked: row.changeCountClicked()
        }
        IconButton {
            objectName: "showItemButton"
            text: L.MaterialIcon.EYE_OUTLINE
            onDown: row.showItemPressed()
        }
        IconButton {
            objectName: "removeButton"
            text: L.MaterialIcon.CLOSE
            color: L.Palette.red
            active: !row.locked
            onDown: row.removePressed()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, 2 * row.dp)
        color: L.Palette.grayline
    }
}
