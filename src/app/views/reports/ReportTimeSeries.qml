import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The time-series body of a report: the summary box, the value column, the chart, the date row
// and, for several series, the legend under the chart.
Item {
    id: panel
    readonly property real dp: B.Density.scale
    property alias chart: chart
    property alias box: box
    property bool showLegend: false
    property string units: ""
    property string preString: ""
    property string emptyText: ""

    LU.DynamicChartMinMaxBox {
        id: box
        objectName: "minMaxBox"
        x: 20 * panel.dp
        y: 16 * panel.dp
        width: parent.width - 40 * panel.dp
        source: chart
        unitsString: panel.units
        preString: panel.preString
    }
    LU.DynamicChartLegend {
        id: legend
        objectName: "legend"
        visible: panel.showLegend
        anchors.top: box.bottom
        anchors.topMargin: 12 * panel.dp
        x: 20 * panel.dp
        width: parent.width - 40 * panel.dp
        height: visible ? 60 * panel.dp : 0
        source: panel.showLegend ? chart : null
    }
    LU.DynamicChartHorisontalAxis {
        id: values
        anchors.top: legend.bottom
        anchors.topMargin: 16 * panel.dp
        anchors.bottom: dates.top
        width: 90 * panel.dp
        chart: chart
    }
    Item {
        anchors.top: values.top
        anchors.bottom: values.bottom
        anchors.left: values.right
        anchors.right: parent.right
        LU.DynamicChart {
            id: chart
            objectName: "chart"
            topInset: 0
            rightInset: 20 * panel.dp
        }
    }
    LU.DynamicChartVerticalAxis {
        id: dates
        anchors.bottom: units.top
        x: values.width
        width: parent.width - values.width
        chart: chart
    }
    BU.Label {
        id: units
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * panel.dp
        x: 20 * panel.dp
        height: chart.hAxisUnitsMultyplier.length > 0 ? implicitHeight : 0
        visible: chart.hAxisUnitsMultyplier.length > 0
        font.family: L.Fonts.text
        font.pixelSize: 20 * panel.dp
        color: L.Palette.gray2
        text: "× " + chart.hAxisUnitsMultyplier
    }
    Text {
        objectName: "emptyText"
        anchors.centerIn: parent
        visible: panel.emptyText.length > 0
        font.family: L.Fonts.text
        font.pixelSize: 26 * panel.dp
        color: L.Palette.gray
        text: panel.emptyText
    }
}
