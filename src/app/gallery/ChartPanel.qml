import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// A gallery panel: a titled time-series chart with its min/max box, value column, date row and
// (optionally) legend, laid out as a report screen lays them out.
Rectangle {
    id: panel
    readonly property real dp: B.Density.scale
    property alias title: heading.text
    property alias chart: chart
    property alias box: box
    property bool showLegend: false
    property real chartHeight: 360 * dp
    property list<L.DynamicChartSeries> series
    /** Show only the last this many points; 0 leaves the window to the chart. */
    property int lastPoints: 0
    color: L.Palette.white
    border.color: L.Palette.grayline
    implicitHeight: content.implicitHeight + 24 * dp
    height: implicitHeight

    Component.onCompleted: {
        const list = []
        for (let i = 0; i < series.length; ++i)
            list.push(series[i])
        if (lastPoints > 0 && list.length > 0 && list[0].dataProvider) {
            const n = list[0].dataProvider.length
            chart.startIndex = Math.max(0, n - lastPoints)
            chart.endIndex = n
        }
        chart.series = list
    }

    Column {
        id: content
        x: 16 * panel.dp
        y: 12 * panel.dp
        width: panel.width - 32 * panel.dp
        spacing: 6 * panel.dp

        BU.Label {
            id: heading
            width: parent.width
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 28 * panel.dp
            color: L.Palette.black
        }
        LU.DynamicChartMinMaxBox {
            id: box
            width: parent.width
            source: chart
        }
        Row {
            width: parent.width
            LU.DynamicChartHorisontalAxis {
                id: values
                width: 80 * panel.dp
                height: panel.chartHeight
                chart: chart
            }
            Item {
                width: parent.width - values.width
                height: panel.chartHeight
                LU.DynamicChart {
                    id: chart
                    topInset: 0
                    rightInset: 10 * panel.dp
                }
            }
        }
        LU.DynamicChartVerticalAxis {
            x: values.width
            width: parent.width - values.width
            chart: chart
        }
        BU.Label {
            visible: chart.hAxisUnitsMultyplier.length > 0
            font.family: L.Fonts.text
            font.pixelSize: 20 * panel.dp
            color: L.Palette.gray2
            text: "× " + chart.hAxisUnitsMultyplier
        }
        LU.DynamicChartLegend {
            visible: panel.showLegend
            width: parent.width
            height: visible ? 60 * panel.dp : 0
            source: panel.showLegend ? chart : null
        }
    }
}
