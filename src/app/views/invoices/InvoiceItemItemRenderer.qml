import QtQuick
import Brenlo as B
import Ledgerwick as L

// An invoice line: UPC and name, cases and unit cost, then the edit and remove buttons. The
// buttons take the press themselves, so it never reaches the list.
L.InvoiceItemItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    implicitHeight: 140 * dp

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    Rectangle {
        objectName: "separator"
        width: parent.width
        height: Math.max(1, row.dp)
        anchors.bottom: parent.bottom
        color: L.Palette.grayline
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 20 * row.dp
        anchors.right: figures.left
        anchors.rightMargin: 12 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * row.dp
        Text {
            objectName: "nameLabel"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.family: L.Fonts.text
            font.pixelSize: 28 * row.dp
            color: L.Palette.black
            text: row.nameText
        }
        Text {
            objectName: "upcLabel"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.family: L.Fonts.condensed
            font.pixelSize: 24 * row.dp
            color: L.Palette.gray2
            text: row.upcText
        }
    }
    Column {
        id: figures
        anchors.right: editButton.left
        anchors.rightMargin: 12 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * row.dp
        Text {
            objectName: "qtyLabel"
            anchors.right: parent.right
            textFormat: Text.PlainText
            font.family: L.Fonts.condensed
            font.pixelSize: 26 * row.dp
            color: L.Palette.black
            text: row.qtyText
        }
        Text {
            objectName: "costLabel"
            anchors.right: parent.right
            textFormat: Text.PlainText
            font.family: L.Fonts.condensed
            font.pixelSize: 26 * row.dp
            color: L.Palette.gray2
            text: row.costText
        }
    }
    Rectangle {
        id: editButton
        objectName: "editButton"
        anchors.right: removeButton.left
        anchors.rightMargin: 8 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 80 * row.dp
        height: width
        radius: width / 2
        color: editArea.pressed ? L.Palette.grayline : "transparent"
        Text {
            anchors.centerIn: parent
            font.family: L.Fonts.materialIcons
            font.pixelSize: 44 * row.dp
            color: L.Palette.gray2
            text: L.MaterialIcon.PENCIL_OUTLINE
        }
        MouseArea {
            id: editArea
            anchors.fill: parent
            onPressed: mouse => {
                mouse.accepted = true
                row.pressEdit()
            }
        }
    }
    Rectangle {
        id: removeButton
        objectName: "removeButton"
        anchors.right: parent.right
        anchors.rightMargin: 12 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 80 * row.dp
        height: width
        radius: width / 2
        color: removeArea.pressed && row.allowDelete ? L.Palette.grayline : "transparent"
        opacity: row.allowDelete ? 1 : 0.4
        Text {
            anchors.centerIn: parent
            font.family: L.Fonts.materialIcons
            font.pixelSize: 44 * row.dp
            color: L.Palette.gray2
            text: L.MaterialIcon.CLOSE
        }
        MouseArea {
            id: removeArea
            anchors.fill: parent
            onPressed: mouse => {
                mouse.accepted = true
                row.pressRemove()
            }
        }
    }
}
