import QtQuick
import Brenlo as B
import Ledgerwick as L

// The date labels under the chart, where the chart put them.
L.DynamicChartVerticalAxis {
    id: axis
    readonly property real dp: B.Density.scale
    implicitWidth: 600 * dp
    implicitHeight: 60 * dp
    clip: false

    Item {
        objectName: "labelsGroup"
        x: axis.leftInset
        width: parent.width - axis.leftInset - axis.rightInset
        height: parent.height
        Repeater {
            model: axis.labels
            Text {
                x: modelData.x
                width: modelData.width
                height: axis.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: L.Fonts.text
                font.pixelSize: axis.chart ? axis.chart.fontSize : 22 * axis.dp
                color: axis.chart ? axis.chart.textColor : L.Palette.black
                text: modelData.text
            }
        }
    }
}
