import QtQuick
import QtQuick.Controls
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.FuelSalesDetailsView {
    id: view
    readonly property real dp: B.Density.scale
    StackView.onActivated: activated()
    StackView.onRemoved: removing()
    chart: body.chart

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    LU.ReportHeaderBand { id: band; view: view; width: parent.width }
    // The interval picker of the action bar.
    Item {
        id: tools
        anchors.top: band.bottom
        width: parent.width
        height: intervalButton.height
        Rectangle { anchors.fill: parent; color: L.Palette.light }
        LU.ReportToolButton {
            id: intervalButton
            objectName: "intervalsButton"
            width: Math.min(implicitWidth, parent.width)
            text: view.selectedMode ? view.selectedMode.name : ""
            glyph: L.MaterialIcon.MENU_DOWN
            onClicked: view.intervalsCalloutOpen = true
        }
    }
    LU.ListCallout {
        id: intervalsList
        objectName: "intervalsList"
        maxRows: 5
        dataProvider: view.intervals
        labelFunction: function (mode) { return mode ? mode.name : "" }
        selectedItem: view.selectedMode
        onMouseDownOutside: close()
        onClosed: (commit, data) => {
            if (commit && data)
                view.intervalIndex = view.intervals.indexOf(data)
            view.intervalsCalloutOpen = false
        }
    }
    onIntervalsCalloutOpenChanged: {
        if (intervalsCalloutOpen && !intervalsList.isOpen)
            intervalsList.open(intervalButton, true)
        else if (!intervalsCalloutOpen && intervalsList.isOpen)
            intervalsList.close()
    }
    LU.ReportTimeSeries {
        id: body
        anchors.top: tools.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        units: L.ReportTexts.text("gallons_unit")
        showLegend: true
        preString: ""
        emptyText: view.empty && view.pendingLoads === 0 && !isNaN(view.refreshed) ? L.ReportTexts.text("no_report_data") : ""
    }
}
