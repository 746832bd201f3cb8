import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The header cells of a key-figure card, over the value columns of its rows: on the phone the
// interval button and the last-year label, on the tablet the four column headings and the spinner.
Row {
    id: header
    property var card: null
    readonly property real dp: B.Density.scale
    readonly property bool tablet: card ? card.tablet : false
    readonly property int columns: tablet ? 4 : 2
    // The rows' value columns: (width - both insets - label column) / columns; the header's own
    // right margin (10) is taken from the rows' right inset (46).
    readonly property real fieldWidth: card ? Math.max(0, (card.width - 66 * dp - card.width / columns) / columns) : 0
    readonly property alias intervalButton: button
    height: 110 * dp

    Item {
        id: button
        objectName: "custom1Label"
        visible: !header.tablet
        width: header.fieldWidth
        height: parent.height
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2 * header.dp
            BU.Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - arrow.width)
                elide: Text.ElideRight
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 26 * header.dp
                color: L.Palette.green
                text: header.card ? header.card.custom1Label : ""
            }
            BU.Label {
                id: arrow
                anchors.verticalCenter: parent.verticalCenter
                font.family: L.Fonts.materialIcons
                font.pixelSize: 36 * header.dp
                color: L.Palette.green
                text: L.MaterialIcon.MENU_DOWN
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: if (header.card) header.card.custom1Label_clickHandler()
        }
    }
    BU.Label {
        objectName: "label2"
        visible: !header.tablet
        width: header.fieldWidth
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        font.family: L.Fonts.text
        font.pixelSize: 24 * header.dp
        color: L.Palette.gray
        text: header.card ? header.card.label2 : ""
    }
    Repeater {
        model: header.tablet && header.card ? header.card.columnHeadings : []
        BU.Label {
            required property string modelData
            width: header.fieldWidth
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 24 * header.dp
            color: L.Palette.gray
            text: modelData
        }
    }
    Item {
        width: 36 * header.dp
        height: parent.height
        BU.Throbber {
            objectName: "busyIndicator"
            anchors.centerIn: parent
            size: 30 * header.dp
            visible: header.card ? header.card.busy : false
            play: visible
        }
    }
}
