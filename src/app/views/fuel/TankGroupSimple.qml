import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// One tank: its number, the reading in gallons and as a stick reading, and the gauge below.
// Read-only rows show the reading as plain text.
L.TankGroupSimple {
    id: row
    readonly property real dp: B.Density.scale
    readonly property real fieldHeight: 56 * dp
    height: 100 * dp
    implicitHeight: 100 * dp

    BU.Label {
        objectName: "tankNumberLabel"
        x: 20 * row.dp
        width: row.width - fields.width - 50 * row.dp
        height: row.fieldHeight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: L.Fonts.text
        font.bold: true
        font.pixelSize: 26 * row.dp
        color: L.Palette.black
        text: row.tankNumberLabel
    }
    Row {
        id: fields
        anchors.right: parent.right
        anchors.rightMargin: 20 * row.dp
        spacing: 8 * row.dp
        Loader {
            width: 130 * row.dp
            height: row.fieldHeight
            sourceComponent: row.editable ? gallonsEditor : gallonsText
        }
        Repeater {
            model: 3
            Loader {
                required property int index
                width: 84 * row.dp
                height: row.fieldHeight
                sourceComponent: row.editable ? stickEditor : stickText
                onLoaded: item.field = index
            }
        }
    }
    Component {
        id: gallonsEditor
        B.MobileTextInput {
            objectName: "gallonsInput"
            width: 130 * row.dp
            height: row.fieldHeight
            softKeyboardType: "number"
            restrict: "0-9."
            text: row.gallonsText
            onChange: row.gallonsInputChanged(text)
        }
    }
    Component {
        id: gallonsText
        BU.Label {
            objectName: "gallonsText"
            width: 130 * row.dp
            height: row.fieldHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.family: L.Fonts.text
            font.pixelSize: 26 * row.dp
            color: L.Palette.black
            text: row.gallonsText
        }
    }
    Component {
        id: stickEditor
        B.MobileTextInput {
            property int field: -1
            objectName: field >= 0 ? ["inchesInput", "nominatorInput", "denominatorInput"][field] : ""
            width: 84 * row.dp
            height: row.fieldHeight
            softKeyboardType: "number"
            restrict: "0-9"
            text: field >= 0 ? (row.stickTexts[field] || "") : ""
            prompt: field >= 0 ? (row.committed[field] || "") : ""
            onChange: if (field >= 0) row.stickInputChanged(field, text)
            onFocusOut: if (field >= 0) row.stickInputLeft(field, text)
        }
    }
    Component {
        id: stickText
        BU.Label {
            property int field: -1
            width: 84 * row.dp
            height: row.fieldHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.family: L.Fonts.text
            font.pixelSize: 26 * row.dp
            color: L.Palette.black
            text: field >= 0 ? (row.committed[field] || "") : ""
        }
    }

    // The gauge: the whole tank, the level and the two markers.
    Rectangle {
        objectName: "gauge"
        x: 20 * row.dp
        y: row.fieldHeight + 14 * row.dp
        width: Math.max(0, row.width - 40 * row.dp)
        height: 16 * row.dp
        radius: 3 * row.dp
        color: L.Palette.light
        border.color: L.Palette.grayline
        border.width: Math.max(1, row.dp)
    }
    Rectangle {
        objectName: "fuelLevel"
        x: 20 * row.dp
        y: row.fieldHeight + 14 * row.dp
        width: Math.max(0, row.levelLength)
        height: 16 * row.dp
        radius: 3 * row.dp
        color: row.levelLength > row.width - 40 * row.dp ? L.Palette.red : L.Palette.green
    }
    Rectangle {
        objectName: "minValueMarker"
        x: row.minMarkerX
        y: row.fieldHeight + 8 * row.dp
        width: Math.max(2, 3 * row.dp)
        height: 28 * row.dp
        color: L.Palette.yellow
    }
    Rectangle {
        objectName: "maxValueMarker"
        x: row.maxMarkerX
        y: row.fieldHeight + 8 * row.dp
        width: Math.max(2, 3 * row.dp)
        height: 28 * row.dp
        color: L.Palette.red
    }
}
