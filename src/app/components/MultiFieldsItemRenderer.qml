import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The report row's look: it places what the row computes (insets and value tops in item pixels).
// The value columns are the row's HTML texts shown as rich text, coloured by the style class the
// row picks.
L.MultiFieldsItemRenderer {
    id: row
    readonly property real dp: B.Density.scale
    readonly property var styleColours: ({ red: L.Palette.red, green: L.Palette.green, black: L.Palette.black })

    paddingTop: 16 * dp
    paddingBottom: 16 * dp
    // The decorator stands in the right inset (46): its gutter and glyph stay within it.
    paddingRight: 8 * dp
    verticalGap: 4 * dp
    // The background while a finger is down on the row.
    downColor: L.Palette.grayline
    implicitWidth: 600 * dp
    implicitHeight: Math.max(90 * dp, preferredHeight(label.text ? label.implicitHeight : 0,
                                                      message.text ? message.implicitHeight : 0))

    Rectangle {
        anchors.fill: parent
        color: row.backgroundColor !== undefined ? row.backgroundColor : "transparent"
    }
    Rectangle {
        visible: row.topSeparatorVisible
        width: parent.width
        height: 1
        color: "white"
        opacity: 0.3
    }
    Rectangle {
        visible: row.bottomSeparatorVisible
        y: parent.height - 1
        width: parent.width
        height: 1
        color: "black"
        opacity: 0.3
    }
    Text {
        id: label
        objectName: "labelDisplay"
        x: row.PADDING_LEFT
        y: row.labelTop(text ? height : 0, message.text ? message.height : 0)
        width: row.labelWidth
        visible: text.length > 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.family: L.Fonts.text
        font.pixelSize: 28 * row.dp
        color: L.Palette.black
        text: row.label
    }
    Text {
        id: message
        objectName: "messageDisplay"
        x: row.PADDING_LEFT
        y: row.messageTop(label.text ? label.height : 0, text ? height : 0)
        width: label.text ? row.labelWidth : 0
        visible: text.length > 0 && label.text.length > 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.family: L.Fonts.text
        font.pixelSize: 22 * row.dp
        color: L.Palette.gray
        text: row.message
    }
    Repeater {
        model: row.columnCount
        Text {
            required property int index
            x: row.fieldXs[index] !== undefined ? row.fieldXs[index] : 0
            y: row.fieldYs[index] !== undefined ? row.fieldYs[index] : 0
            width: row.fieldWidth
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            font.family: L.Fonts.text
            font.pixelSize: 26 * row.dp
            color: row.styleColours[row.fieldStyles[index]] || L.Palette.black
            text: row.toRichText(row.fieldTexts[index] || "")
        }
    }
    BU.Label {
        id: decorator
        objectName: "decoratorDisplay"
        visible: row.decoratorVisible
        // Placed by the glyph's own box: the space every glyph text ends with would push the
        // chevron out of the right inset onto the last value.
        x: row.decoratorX(glyphBox.advanceWidth)
        y: row.decoratorY(implicitHeight)
        font.family: L.Fonts.materialIcons
        font.pixelSize: 36 * row.dp
        color: L.Palette.gray
        text: L.MaterialIcon.CHEVRON_RIGHT
    }
    TextMetrics {
        id: glyphBox
        font: decorator.font
        text: decorator.text.trim()
    }
}
