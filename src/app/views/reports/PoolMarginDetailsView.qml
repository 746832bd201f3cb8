import QtQuick
import QtQuick.Controls
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.PoolMarginDetailsView {
    id: view
    readonly property real dp: B.Density.scale
    StackView.onActivated: activated()
    StackView.onRemoved: removing()
    chart: body.chart

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    LU.ReportHeaderBand { id: band; view: view; width: parent.width }
    Item { id: tools; anchors.top: band.bottom; width: parent.width; height: 0 }
    LU.ReportTimeSeries {
        id: body
        anchors.top: tools.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        units: ""
        preString: "$"
        emptyText: view.empty && view.pendingLoads === 0 && !isNaN(view.refreshed) ? L.ReportTexts.text("no_report_data") : ""
    }
}
