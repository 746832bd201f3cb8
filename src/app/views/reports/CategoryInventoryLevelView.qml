import QtQuick
import QtQuick.Controls
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.CategoryInventoryLevelView {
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
            LU.ReportPie {
                objectName: "chart"
                // On tablets the pie stands 200 pixels in from either edge.
                x: view.isTablet ? 200 : 0
                width: parent.width - (view.isTablet ? 400 : 0)
                height: Math.min(width, 640 * view.dp)
                pie: view.chart
                title: L.ReportTexts.text("no_report_data")
            }
            LU.ReportLegend {
                width: parent.width
                rows: view.legendRows
            }
        }
    }
}
