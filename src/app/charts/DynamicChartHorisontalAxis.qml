import QtQuick
import Brenlo as B
import Ledgerwick as L

// The value labels beside the chart, each with its top at its grid line.
L.DynamicChartHorisontalAxis {
    id: axis
    readonly property real dp: B.Density.scale
    implicitWidth: 80 * dp
    implicitHeight: 400 * dp

    Item {
        objectName: "labelsGroup"
        y: axis.topInset
        width: parent.width
        height: parent.height - axis.topInset - axis.bottomInset
        Repeater {
            model: axis.labels
            Text {
                y: modelData.y
                width: axis.width - 8 * axis.dp
                horizontalAlignment: Text.AlignRight
                font.family: L.Fonts.text
                font.pixelSize: axis.chart ? axis.chart.fontSize : 22 * axis.dp
                color: axis.chart ? axis.chart.textColor : L.Palette.black
                text: modelData.text
            }
        }
    }
}
