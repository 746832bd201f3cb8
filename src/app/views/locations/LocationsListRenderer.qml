import QtQuick
import Brenlo as B
import Ledgerwick as L

// A row of the locations card: a tag header is a grey band with the tag's name; a location shows
// its name, its dates line (or the loading text while its figures load), the two value columns
// and the cycle-count mark.
L.LocationsListRenderer {
    id: row
    readonly property real dp: B.Density.scale
    readonly property var styleColours: ({ red: L.Palette.red, green: L.Palette.green, black: L.Palette.black })
    paddingTop: 14 * dp
    paddingBottom: 14 * dp
    verticalGap: 4 * dp
    downColor: L.Palette.grayline
    selectionColor: L.Palette.light
    implicitWidth: 600 * dp
    implicitHeight: header ? 64 * dp
                           : Math.max(100 * dp, preferredHeight(label.text ? label.implicitHeight : 0,
                                                                message.text ? message.implicitHeight : 0))

    Rectangle {
        anchors.fill: parent
        color: row.header ? L.Palette.light : (row.backgroundColor !== undefined ? row.backgroundColor : L.Palette.white)
    }
    Rectangle {
        visible: row.bottomSeparatorVisible
        y: parent.height - 1
        width: parent.width
        height: 1
        color: L.Palette.grayline
    }
    Text {
        id: label
        objectName: "labelDisplay"
        x: row.PADDING_LEFT
        y: row.header ? (parent.height - height) / 2 : row.labelTop(text ? height : 0, message.text ? message.height : 0)
        width: row.header ? parent.width - 2 * row.PADDING_LEFT : row.labelWidth
        visible: text.length > 0
        elide: Text.ElideRight
        maximumLineCount: 2
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.family: L.Fonts.text
        font.bold: row.header
        font.pixelSize: (row.header ? 26 : 28) * row.dp
        color: row.header ? L.Palette.gray2 : L.Palette.black
        text: row.label
    }
    Text {
        id: message
        objectName: "messageDisplay"
        x: row.PADDING_LEFT
        y: row.messageTop(label.text ? label.height : 0, text ? height : 0)
        width: row.labelWidth
        visible: !row.header && text.length > 0
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: L.Fonts.text
        font.pixelSize: 22 * row.dp
        color: L.Palette.gray
        text: row.header ? "" : (row.loading ? row.loadingText : row.message)
    }
    Repeater {
        model: row.header ? 0 : row.columnCount
        Text {
            required property int index
            objectName: "field" + index
            x: row.fieldXs[index] !== undefined ? row.fieldXs[index] : 0
            y: row.fieldYs[index] !== undefined ? row.fieldYs[index] : 0
            width: row.fieldWidth
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            textFormat: Text.PlainText
            font.family: L.Fonts.text
            font.pixelSize: 26 * row.dp
            color: row.styleColours[row.fieldStyles[index]] || L.Palette.black
            text: row.fieldTexts[index] || ""
        }
    }
    Text {
        objectName: "decorator"
        visible: !row.header && row.decoratorVisible
        x: row.decoratorX(width)
        y: row.decoratorY(height)
        font.family: L.Fonts.materialIcons
        font.pixelSize: 30 * row.dp
        color: L.Palette.green
        text: L.MaterialIcon.BALLOT_RECOUNT_OUTLINE
    }
}
