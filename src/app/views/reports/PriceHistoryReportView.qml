import QtQuick
import QtQuick.Controls
import QtCharts
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.PriceHistoryReportView {
    id: view
    readonly property real dp: B.Density.scale
    StackView.onDeactivating: deactivated()

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    LU.ReportHeaderBand { id: band; view: view; width: parent.width }
    // The grade picker and the list / chart switch.
    Item {
        id: tools
        anchors.top: band.bottom
        width: parent.width
        height: itemLabel.height
        Rectangle { anchors.fill: parent; color: L.Palette.light }
        LU.ReportToolButton {
            id: itemLabel
            objectName: "itemLabel"
            visible: !view.chartShown
            width: Math.min(implicitWidth, parent.width - switchButton.width)
            text: view.currentProduct.length > 0 ? view.currentProduct : L.ReportTexts.text("fuel_grade")
            glyph: L.MaterialIcon.MENU_DOWN
            enabled: view.items.length > 0
            onClicked: itemsCallout.open(itemLabel, true)
        }
        Rectangle {
            id: switchButton
            objectName: "swithButton"
            anchors.right: parent.right
            width: 100 * view.dp
            height: parent.height
            color: switchArea.pressed ? L.Palette.grayline : "transparent"
            Text {
                anchors.centerIn: parent
                font.family: L.Fonts.materialIcons
                font.pixelSize: 48 * view.dp
                color: L.Palette.gray2
                text: view.swithButton
            }
            MouseArea {
                id: switchArea
                anchors.fill: parent
                onClicked: view.toggleDisplay()
            }
        }
    }
    LU.ListCallout {
        id: itemsCallout
        objectName: "itemsCallout"
        maxRows: 6
        dataProvider: view.items
        selectedItem: view.currentProduct
        onMouseDownOutside: close()
        onClosed: (commit, data) => {
            if (commit && data)
                view.currentProduct = data
        }
    }
    // The list of the chosen grade's changes.
    Item {
        id: gridContainer
        objectName: "gridContainer"
        anchors.top: tools.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !view.chartShown
        Item {
            id: headers
            width: parent.width
            height: 56 * view.dp
            readonly property real labelWidth: view.labelColumnWidth(width, 2)
            readonly property real fieldWidth: view.valueColumnWidth(width, 2)
            Repeater {
                model: ["retail_price", "price_change"]
                Text {
                    required property int index
                    required property string modelData
                    x: 20 + headers.labelWidth + index * headers.fieldWidth
                    width: headers.fieldWidth
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    font.family: L.Fonts.condensed
                    font.pixelSize: 24 * view.dp
                    color: L.Palette.gray
                    text: L.ReportTexts.text(modelData)
                }
            }
        }
        ListView {
            id: list
            objectName: "priceHistoryList"
            anchors.top: headers.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: view.priceHistoryList
            delegate: LU.PriceHistoryReportViewInnerClass0 {
                required property var item
                required property int index
                width: ListView.view.width
                rowData: item
                itemIndex: index
                lastRow: index === ListView.view.count - 1
                alternatingItemColors: [L.Palette.white, "#f7f7f7"]
            }
        }
        Text {
            anchors.centerIn: list
            visible: list.count === 0 && view.pendingLoads === 0 && !isNaN(view.refreshed)
            font.family: L.Fonts.text
            font.pixelSize: 26 * view.dp
            color: L.Palette.gray
            text: L.ReportTexts.text("no_report_data")
        }
    }
    // Every grade's retail price over time.
    ChartView {
        id: chart
        objectName: "chart"
        anchors.top: tools.bottom
        anchors.topMargin: 15 * view.dp
        anchors.bottom: parent.bottom
        width: parent.width
        visible: view.chartShown
        antialiasing: true
        backgroundColor: "transparent"
        legend.visible: true
        legend.alignment: Qt.AlignBottom
        legend.font.family: L.Fonts.text
        legend.font.pixelSize: 22 * view.dp
        legend.labelColor: L.Palette.black
        margins { left: 0; right: 20 * view.dp; top: 0; bottom: 0 }
        // The right layout inset the data tip keeps clear of.
        property real rightInset: 20 * view.dp
        property string tipText: ""

        DateTimeAxis {
            id: xAxis
            format: "MM/dd"
            tickCount: 5
            labelsFont.family: L.Fonts.text
            labelsFont.pixelSize: 20 * view.dp
            labelsColor: L.Palette.gray2
            gridLineColor: L.Palette.grayline
        }
        ValueAxis {
            id: yAxis
            labelFormat: "$%.3f"
            labelsFont.family: L.Fonts.text
            labelsFont.pixelSize: 20 * view.dp
            labelsColor: L.Palette.gray2
            gridLineColor: L.Palette.grayline
        }

        function rebuild() {
            removeAllSeries()
            tipText = ""
            const all = view.chartSeries
            let minX = Infinity, maxX = -Infinity, minY = Infinity, maxY = -Infinity
            for (let i = 0; i < all.length; ++i) {
                const s = all[i]
                const line = createSeries(ChartView.SeriesTypeLine, s.name, xAxis, yAxis)
                line.color = s.color
                line.width = 2
                for (let j = 0; j < s.points.length; ++j) {
                    const p = s.points[j]
                    line.append(p.x, p.y)
                    minX = Math.min(minX, p.x); maxX = Math.max(maxX, p.x)
                    minY = Math.min(minY, p.y); maxY = Math.max(maxY, p.y)
                }
                line.clicked.connect(function (point) {
                    if (view.dataTipsEnabled)
                        chart.showTip(s.name, point)
                })
            }
            if (minX <= maxX) {
                xAxis.min = new Date(minX)
                xAxis.max = new Date(maxX === minX ? maxX + 86400000 : maxX)
                const pad = Math.max((maxY - minY) * 0.1, 0.01)
                yAxis.min = minY - pad
                yAxis.max = maxY + pad
            }
        }
        function showTip(name, point) {
            tipText = view.tipFor(name, point.x, point.y)
            const at = mapToPosition(point, null)
            tip.x = at.x
            tip.y = Math.max(0, at.y - tip.height - 8 * view.dp)
        }
        Connections {
            target: view
            function onChartSeriesChanged() { chart.rebuild() }
            function onDataTipsEnabledChanged() { if (!view.dataTipsEnabled) chart.tipText = "" }
        }
        Component.onCompleted: rebuild()

        L.ChartHitData {
            id: hit
            displayText: chart.tipText
        }
        LU.LineChartDataTipSkin {
            id: tip
            objectName: "dataTip"
            visible: chart.tipText.length > 0
            hitData: visible ? hit : null
        }
    }
}
