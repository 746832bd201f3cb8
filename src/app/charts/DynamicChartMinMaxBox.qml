import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The window's current value large at the left; the maximum, minimum and average beside it.
L.DynamicChartMinMaxBox {
    id: box
    readonly property real dp: B.Density.scale
    readonly property string units: unitsStringForValues.length > 0 ? " " + unitsStringForValues : ""
    implicitWidth: currentLabel.implicitWidth + 24 * dp + column.implicitWidth
    implicitHeight: Math.max(currentLabel.implicitHeight, column.implicitHeight)

    BU.Label {
        id: currentLabel
        objectName: "currentLabel"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, box.width - column.width - 24 * box.dp)
        font.family: L.Fonts.condensed
        font.bold: true
        font.pixelSize: 56 * box.dp
        color: L.Palette.black
        text: box.preString + box.currentValue + box.units
    }
    Column {
        id: column
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * box.dp
        Repeater {
            // qsTrId makes a language switch read the captions again.
            model: [
                { caption: (qsTrId("chart_max"), box.maxCaption), value: box.maxValue, name: "max" },
                { caption: (qsTrId("chart_min"), box.minCaption), value: box.minValue, name: "min" },
                { caption: (qsTrId("chart_avg"), box.avgCaption), value: box.avgValue, name: "avg" }
            ]
            Row {
                spacing: 10 * box.dp
                BU.Label {
                    objectName: modelData.name + "Label"
                    width: 64 * box.dp
                    horizontalAlignment: Text.AlignRight
                    font.family: L.Fonts.text
                    font.pixelSize: 22 * box.dp
                    color: L.Palette.gray2
                    text: modelData.caption
                }
                BU.Label {
                    objectName: modelData.name + "LabelValue"
                    font.family: L.Fonts.text
                    font.bold: true
                    font.pixelSize: 22 * box.dp
                    color: L.Palette.black
                    text: box.preString + modelData.value + box.units
                }
            }
        }
    }
}
