import QtQuick
import QtQuick.Controls
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.StoreProfitByCategoryView {
    id: view
    readonly property real dp: B.Density.scale
    StackView.onActivated: activated()
    StackView.onRemoved: removing()

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    LU.ReportHeaderBand { id: band; view: view; width: parent.width }
    Flickable {
        anchors.top: band.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height
        clip: true
        Column {
            id: content
            width: parent.width
            Grid {
                id: pies
                width: parent.width
                columns: view.isTablet ? 2 : 1
                readonly property real pieSize: view.isTablet ? Math.min(width / 2, 560 * view.dp) : Math.min(width, 560 * view.dp)
                Column {
                    width: pies.width / pies.columns
                    Text {
                        x: 20 * view.dp
                        font.family: L.Fonts.text
                        font.pixelSize: 26 * view.dp
                        font.bold: true
                        color: L.Palette.green
                        text: L.ReportTexts.text("profit_pie")
                    }
                    LU.ReportPie {
                        objectName: "chart"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: pies.pieSize
                        height: pies.pieSize
                        pie: view.chart
                        title: L.ReportTexts.text("no_report_data")
                    }
                }
                Column {
                    width: pies.width / pies.columns
                    visible: view.chartNegative.count > 0
                    Text {
                        x: 20 * view.dp
                        font.family: L.Fonts.text
                        font.pixelSize: 26 * view.dp
                        font.bold: true
                        color: L.Palette.red
                        text: L.ReportTexts.text("loss_pie")
                    }
                    LU.ReportPie {
                        objectName: "chartNegative"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: pies.pieSize * 0.8
                        height: pies.pieSize * 0.8
                        pie: view.chartNegative
                    }
                }
            }
            LU.ReportLegend {
                width: parent.width
                rows: view.legendRows
            }
        }
    }
}
