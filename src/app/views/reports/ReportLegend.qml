import QtQuick
import Ledgerwick.Ui as LU

// The legend group of a pie report: one legend row per wedge, in the pies' order.
Column {
    id: legend
    property var rows: []
    objectName: "content"
    Repeater {
        model: legend.rows
        LU.ChartLegendItem {
            required property var modelData
            width: legend.width
            color: modelData.color
            labelString: modelData.labelString
            valueString: modelData.valueString
            valueString1: modelData.valueString1
            chartItem: modelData.chartItem
        }
    }
}
