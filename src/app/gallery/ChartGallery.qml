import QtQuick
import QtQuick.Window
import QtCharts
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The charts of the detail reports fed with the simulated back office's data, for people to
// look at (scripts/screenshot). One column on a phone, two on a tablet.
Window {
    id: page
    width: 1280
    height: 1560
    visible: true
    color: L.Palette.light
    title: "Chart gallery"
    readonly property real dp: B.Density.scale
    readonly property bool phone: width < 700
    readonly property int columns: phone ? 1 : 2
    readonly property real cell: (width - (columns + 1) * 12) / columns

    readonly property var store: L.ChartGalleryData.storeSales("101")
    readonly property var fuel: L.ChartGalleryData.fuelSales("101")
    readonly property var profits: L.ChartGalleryData.profitByCategory("101")

    B.DateTimeFormatter { id: dayFormat; dateTimePattern: "M/d" }

    Flickable {
        anchors.fill: parent
        contentHeight: grid.height + 24
        Grid {
            id: grid
            x: 12
            y: 12
            columns: page.columns
            spacing: 12

            ChartPanel {
                id: bars
                width: page.cell
                title: "Store sales: the last 14 days as bars"
                chart.xFieldFormatter: dayFormat
                box.formatter: L.F.currency0
                series: [
                    L.DynamicChartSeries {
                        xField: "dateTime"; yField: "value"; displayName: "Store"
                        strokeColor: "#2E7CB8"; fillColor: "#4A9AD8"
                        dataProvider: page.store
                    }
                ]
                lastPoints: 14
            }
            ChartPanel {
                width: page.cell
                title: "Store sales: 90 days as a line"
                chart.xFieldFormatter: dayFormat
                box.formatter: L.F.currency0
                series: [
                    L.DynamicChartSeries {
                        xField: "dateTime"; yField: "value"; displayName: "Store"
                        strokeColor: "#2E7CB8"; fillColor: "#4A9AD8"
                        dataProvider: page.store
                    }
                ]
            }
            ChartPanel {
                id: stacked
                width: page.cell
                title: "Fuel sales by product, stacked (gallons)"
                showLegend: true
                box.unitsString: "gal"
                chart.drawStacked: true
                chart.xFieldFormatter: dayFormat
                series: [
                    L.DynamicChartSeries { xField: "dateTime"; yField: "value"; displayName: page.fuel[0].name; strokeColor: page.fuel[0].color; fillColor: page.fuel[0].color; dataProvider: page.fuel[0].points },
                    L.DynamicChartSeries { xField: "dateTime"; yField: "value"; displayName: page.fuel[1].name; strokeColor: page.fuel[1].color; fillColor: page.fuel[1].color; dataProvider: page.fuel[1].points },
                    L.DynamicChartSeries { xField: "dateTime"; yField: "value"; displayName: page.fuel[2].name; strokeColor: page.fuel[2].color; fillColor: page.fuel[2].color; dataProvider: page.fuel[2].points },
                    L.DynamicChartSeries { xField: "dateTime"; yField: "value"; displayName: page.fuel[3].name; strokeColor: page.fuel[3].color; fillColor: page.fuel[3].color; dataProvider: page.fuel[3].points }
                ]
                lastPoints: 21
            }
            ChartPanel {
                width: page.cell
                title: "Store sales against a 7,000 target: negatives"
                chart.xFieldFormatter: dayFormat
                box.formatter: L.F.currency0
                series: [
                    L.DynamicChartSeries {
                        xField: "dateTime"; yField: "value"; displayName: "Over target"
                        strokeColor: "#2E7CB8"; fillColor: "#4A9AD8"
                        dataProvider: L.ChartGalleryData.shifted(page.store, 7000)
                    }
                ]
                lastPoints: 12
            }

            Rectangle {
                width: page.cell
                height: pieColumn.height + 24
                color: L.Palette.white
                border.color: L.Palette.grayline
                Column {
                    id: pieColumn
                    x: 16 * page.dp
                    y: 12
                    width: parent.width - 32 * page.dp
                    BU.Label {
                        font.family: L.Fonts.text; font.bold: true; font.pixelSize: 28 * page.dp
                        color: L.Palette.black
                        text: "Store profit by category"
                    }
                    Item {
                        width: parent.width
                        height: Math.min(parent.width, 420 * page.dp * 2)
                        ChartView {
                            id: pie
                            anchors.fill: parent
                            legend.visible: false
                            antialiasing: true
                            backgroundColor: "transparent"
                            property real rightInset: 0
                            PieSeries {
                                id: pieSeries
                                size: 0.85
                            }
                        }
                        LU.PieChartWedgeRenderer { id: wedge; anchors.fill: parent }
                    }
                    Repeater {
                        model: page.profits
                        LU.ChartLegendItem {
                            color: pieSeries.count > index ? pieSeries.at(index).color : "gray"
                            labelString: modelData.label
                            valueString: (modelData.value / page.profits.reduce((a, p) => a + p.value, 0) * 100).toFixed(1) + "%"
                            valueString1: L.F.currency0.format(modelData.value)
                        }
                    }
                }
                L.ChartHitData { id: pieHit }
                Component.onCompleted: {
                    for (const p of page.profits)
                        pieSeries.append(p.label, p.value)
                    const slice = pieSeries.at(0)
                    pieHit.element = pieSeries
                    pieHit.displayText = "<b>" + slice.label + "</b><br><font color='#3BA839'>"
                        + L.F.currency0.format(slice.value) + "</font>"
                    Qt.callLater(() => {
                        wedge.showSlice(slice, pie)
                        // The chart set puts a tip beside the wedge, in window coordinates.
                        const at = pie.mapToItem(tips, pie.width * 0.62, pie.height * 0.18)
                        pieTip.x = at.x
                        pieTip.y = at.y
                        pieTip.hitData = pieHit
                    })
                }
            }

            Rectangle {
                width: page.cell
                height: lineColumn.height + 24
                color: L.Palette.white
                border.color: L.Palette.grayline
                Column {
                    id: lineColumn
                    x: 16 * page.dp
                    y: 12
                    width: parent.width - 32 * page.dp
                    BU.Label {
                        font.family: L.Fonts.text; font.bold: true; font.pixelSize: 28 * page.dp
                        color: L.Palette.black
                        text: "Regular 87, gallons: line chart with a tip"
                    }
                    Item {
                        width: parent.width
                        height: 480 * page.dp
                        ChartView {
                            id: lineChart
                            anchors.fill: parent
                            legend.visible: false
                            antialiasing: true
                            backgroundColor: "transparent"
                            property real rightInset: 0
                            DateTimeAxis { id: lineX; format: "M/d"; tickCount: 5 }
                            ValueAxis { id: lineY; labelFormat: "%.0f" }
                            LineSeries { id: line; axisX: lineX; axisY: lineY; width: 2; color: page.fuel[0].color }
                        }
                    }
                }
                L.ChartHitData { id: lineHit }
                Component.onCompleted: {
                    const pts = page.fuel[0].points.slice(-14)
                    let lo = 1e9, hi = 0
                    for (const p of pts) {
                        line.append(p.dateTime.getTime(), p.value)
                        lo = Math.min(lo, p.value); hi = Math.max(hi, p.value)
                    }
                    lineX.min = pts[0].dateTime; lineX.max = pts[pts.length - 1].dateTime
                    lineY.min = Math.floor(lo / 100) * 100 - 100; lineY.max = Math.ceil(hi / 100) * 100 + 100
                    const last = pts[pts.length - 1]
                    lineHit.element = line
                    lineHit.displayText = "<b>" + dayFormat.format(last.dateTime) + "</b><br>" + L.F.number0.format(last.value) + " gal"
                    // Where the chart set would put it, beside the last point past the right edge;
                    // the tip pulls itself in.
                    Qt.callLater(() => {
                        const p = lineChart.mapToPosition(Qt.point(last.dateTime.getTime(), last.value), line)
                        const at = lineChart.mapToItem(tips, p.x + 12, p.y - 80 * page.dp)
                        lineTip.x = at.x
                        lineTip.y = at.y
                        lineTip.hitData = lineHit
                    })
                }
            }
        }
    }

    // The tips' layer over everything, in window coordinates.
    Item {
        id: tips
        anchors.fill: parent
        LU.ChartDataTipSkin { id: pieTip }
        LU.LineChartDataTipSkin { id: lineTip }
    }
}
