import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// One item line of a journal event: quantity, description with the alert badges below it, the
// each text with its discounts and the amount on the right, then the show-item control. A
// cancelled line is struck through. A tap anywhere tells what the badges mean.
L.JournalEventLineRenderer {
    id: row
    readonly property real dp: B.Density.scale
    signal tapped(string message)
    signal showItem(var line)
    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(96 * dp, Math.max(texts.implicitHeight, right.implicitHeight) + 28 * dp)

    Rectangle {
        anchors.fill: parent
        color: row.pressed || row.selected ? L.Palette.light : L.Palette.white
    }
    MouseArea {
        anchors.fill: parent
        onPressed: row.pressed = true
        onReleased: row.pressed = false
        onCanceled: row.pressed = false
        onClicked: row.tapped(row.tapMessage())
    }
    BU.Label {
        id: qty
        objectName: "qtyLabel"
        x: 24 * row.dp
        y: 14 * row.dp
        width: 56 * row.dp
        elide: Text.ElideRight
        text: row.qtyText
        font.family: L.Fonts.text
        font.strikeout: row.lineThrough
        font.pixelSize: 26 * row.dp
        color: L.Palette.gray2
    }
    Column {
        id: texts
        x: qty.x + qty.width + 8 * row.dp
        y: 14 * row.dp
        width: right.x - x - 16 * row.dp
        spacing: 8 * row.dp
        BU.Label {
            objectName: "descriptionLabel"
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 3
            text: row.descriptionText
            font.family: L.Fonts.text
            font.bold: row.bWarning
            font.strikeout: row.lineThrough
            font.pixelSize: 26 * row.dp
            color: L.Palette.black
            MouseArea {
                anchors.fill: parent
                enabled: row.showItemVisible
                onClicked: { row.showItem(row.lineData()); row.tapped(row.tapMessage()) }
            }
        }
        Row {
            spacing: 6 * row.dp
            visible: row.rowData !== undefined && row.shownBadges().length > 0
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
                    width: 36 * row.dp
                    height: 36 * row.dp
                    radius: 18 * row.dp
                    color: modelData.tint
                    BU.Label {
                        anchors.centerIn: parent
                        text: parent.modelData.text
                        font.family: parent.modelData.name === "bWarning" ? L.Fonts.materialIcons : L.Fonts.text
                        font.bold: true
                        font.pixelSize: 22 * row.dp
                        color: L.Palette.white
                    }
                }
            }
        }
    }
    Column {
        id: right
        anchors.right: showItemButton.left
        anchors.rightMargin: 12 * row.dp
        y: 14 * row.dp
        width: 170 * row.dp
        spacing: 4 * row.dp
        BU.Label {
            objectName: "eachLabel"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            maximumLineCount: 20
            elide: Text.ElideNone
            text: row.eachText
            font.family: L.Fonts.text
            font.strikeout: row.lineThrough
            font.pixelSize: 22 * row.dp
            color: L.Palette.gray2
            MouseArea {
                anchors.fill: parent
                enabled: row.showItemVisible
                onClicked: { row.showItem(row.lineData()); row.tapped(row.tapMessage()) }
            }
        }
        BU.Label {
            objectName: "totalLabel"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            text: row.totalText
            font.family: L.Fonts.text
            font.bold: true
            font.strikeout: row.lineThrough
            font.pixelSize: 26 * row.dp
            color: L.Palette.black
        }
    }
    BU.Label {
        id: showItemButton
        objectName: "showItemButton"
        visible: row.showItemVisible
        anchors.right: parent.right
        anchors.rightMargin: 20 * row.dp
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? implicitWidth : 0
        elide: Text.ElideNone
        text: row.bWarning ? L.MaterialIcon.RECEIPT : L.MaterialIcon.CHEVRON_RIGHT
        font.family: L.Fonts.materialIcons
        font.pixelSize: 44 * row.dp
        color: row.bWarning ? L.Palette.green2 : L.Palette.gray2
        MouseArea {
            anchors.fill: parent
            anchors.margins: -16 * row.dp
            onClicked: { row.showItem(row.lineData()); row.tapped(row.tapMessage()) }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, 2 * row.dp)
        color: L.Palette.grayline
    }
}
