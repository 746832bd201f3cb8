import QtQuick

// The kit's single-line label; skins give it as their prompt label. isTruncated: the text with its
// paddings is wider than the label (a Text's implicit width already holds its paddings).
Text {
    readonly property bool isTruncated: implicitWidth > width
    maximumLineCount: 1
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    renderType: Text.QtRendering
}
