import QtQuick
import QtQuick.Controls
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.StoreSalesDetailsView {
    id: view
    readonly property real dp: B.Density.scale
    StackView.onActivated: activated()
    StackView.onRemoved: removing()
    chart: body.chart

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    LU.ReportHeaderBand { id: band; view: view; width: parent.width }
    onPushRequested: (viewName, look) => { if (view.StackView.view) view.StackView.view.push(look) }
    // The forward button: the item sales by tag.
    Item {
        id: tools
        anchors.top: band.bottom
        width: parent.width
        height: forward.height
        Rectangle { anchors.fill: parent; color: L.Palette.light }
        LU.ReportToolButton {
            id: forward
            objectName: "forwardButton"
            anchors.right: parent.right
            text: L.ReportTexts.text("item_sales_by_tags")
            glyph: L.MaterialIcon.CHEVRON_RIGHT
            enabled: view.forwardEnabled
            onClicked: view.openStoreSalesByTag()
        }
    }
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
