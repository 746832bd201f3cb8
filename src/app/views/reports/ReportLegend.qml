import QtQuick
import Ledgerwick.Ui as LU

// The legend group of a pie report: one row per wedge, in the pies' order.
Column {
    id: legend
    property var rows: []
    // The row's look; the chart companions' legend row can take its place.
    property Component rowDelegate: LU.ReportLegendRow {}
    objectName: "content"
    Repeater {
        model: legend.rows
        Loader {
            required property var modelData
            width: legend.width
            sourceComponent: legend.rowDelegate
            onLoaded: {
                item.color = modelData.color
                item.labelString = modelData.labelString
                item.valueString = modelData.valueString
                item.valueString1 = modelData.valueString1
                item.chartItem = modelData.chartItem
            }
        }
    }
}
