import QtQuick
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

// A shift's row in both shift lists: its number, then start and end, time over date.
L.MultiFieldsItemRenderer {
    id: row
    signal pressedRow()
    readonly property real dp: B.Density.scale
    labelField: "crShiftNumber"
    // The records' own texts, built once and kept, so scrolling formats no date again.
    fieldsLabelFunctions: [function (d) { return d ? d.start : "" }, function (d) { return d ? d.end : "" }]
    paddingTop: 12 * dp
    paddingBottom: 12 * dp
    verticalGap: 4 * dp
    downColor: L.Palette.grayline
    implicitHeight: face.wantedHeight
    LU.MultiFieldsRowFace {
        id: face
        row: row
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent
        onPressed: row.pressed = true
        onCanceled: row.pressed = false
        onReleased: row.pressed = false
        onClicked: row.pressedRow()
    }
}
