import QtQuick
import Brenlo as B
import Ledgerwick as L

// The face of a report row of the detail reports: it places what its row computes.
Item {
    id: face
    property var row: null
    readonly property real dp: B.Density.scale
    readonly property var styleColours: ({ red: L.Palette.red, green: L.Palette.green, black: L.Palette.black })
    readonly property real wantedHeight: Math.max(90 * dp, row ? row.preferredHeight(label.text ? label.implicitHeight : 0,
                                                                             message.text ? message.implicitHeight : 0) : 0)

    Rectangle {
        anchors.fill: parent
        color: face.row && face.row.backgroundColor !== undefined ? face.row.backgroundColor : "transparent"
    }
    Rectangle {
        visible: face.row ? face.row.bottomSeparatorVisible : false
        y: parent.height - 1
        width: parent.width
        height: 1
        color: L.Palette.grayline
    }
    Text {
        id: label
        x: face.row ? face.row.PADDING_LEFT : 0
        y: face.row ? face.row.labelTop(text ? height : 0, message.text ? message.height : 0) : 0
        width: face.row ? face.row.labelWidth : 0
        visible: text.length > 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.family: L.Fonts.text
        font.pixelSize: 28 * face.dp
        color: L.Palette.black
        text: face.row ? face.row.label : ""
    }
    Text {
        id: message
        x: face.row ? face.row.PADDING_LEFT : 0
        y: face.row ? face.row.messageTop(label.text ? label.height : 0, text ? height : 0) : 0
        width: face.row ? face.row.labelWidth : 0
        visible: text.length > 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.family: L.Fonts.text
        font.pixelSize: 22 * face.dp
        color: L.Palette.gray
        text: face.row ? face.row.message : ""
    }
    Repeater {
        model: face.row ? face.row.columnCount : 0
        Text {
            required property int index
            x: face.row.fieldXs[index] !== undefined ? face.row.fieldXs[index] : 0
            y: face.row.fieldYs[index] !== undefined ? face.row.fieldYs[index] : 0
            width: face.row.fieldWidth
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            font.family: L.Fonts.text
            font.pixelSize: 26 * face.dp
            color: face.styleColours[face.row.fieldStyles[index]] || L.Palette.black
            text: face.row.toRichText(face.row.fieldTexts[index] || "")
        }
    }
}
