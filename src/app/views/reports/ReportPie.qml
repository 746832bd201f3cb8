import QtQuick
import QtCharts
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

// One pie of a report: Qt Charts draws the wedges its model gives; a tap goes back to the model.
// The touched wedge is outlined by the wedge renderer and its tip shows the model's HTML.
ChartView {
    id: chart
    property var pie: null
    property string title: ""
    // The right layout inset the data tip keeps clear of.
    property real rightInset: 0
    readonly property real dp: B.Density.scale
    antialiasing: true
    legend.visible: false
    backgroundColor: "transparent"
    margins { left: 0; right: 0; top: 0; bottom: 0 }

    function rebuild() {
        series.clear()
        if (!pie)
            return
        const slices = pie.slices
        for (let i = 0; i < slices.length; ++i) {
            const s = slices[i]
            const slice = series.append(s.name, s.value)
            slice.color = s.color
            slice.borderColor = "white"
            slice.borderWidth = 1
            slice.label = s.label
            slice.labelVisible = s.label.length > 0
            slice.labelColor = "white"
            slice.labelPosition = PieSlice.LabelInsideNormal
            slice.labelFont.pixelSize = Math.max(10, 20 * chart.dp)
            slice.explodeDistanceFactor = 0.1
            slice.exploded = s.exploded
        }
        outline()
    }
    // The touched wedge's outline, moved out with the wedge when it is pulled out.
    function outline() {
        const i = pie ? pie.touchedIndex : -1
        if (i < 0 || i >= series.count) {
            wedge.highlighted = false
            return
        }
        const slice = series.at(i)
        wedge.showSlice(slice, chart)
        const mid = (slice.startAngle + slice.angleSpan / 2) * Math.PI / 180
        const out = slice.exploded ? slice.explodeDistanceFactor * wedge.outerRadius : 0
        wedgeShift.x = out * Math.sin(mid)
        wedgeShift.y = -out * Math.cos(mid)
    }
    onPieChanged: rebuild()
    onPlotAreaChanged: outline()
    Connections {
        target: chart.pie
        ignoreUnknownSignals: true
        function onSlicesChanged() { chart.rebuild() }
        function onTouchedChanged() { chart.outline() }
    }
    Component.onCompleted: rebuild()

    PieSeries {
        id: series
        size: 0.85
        onClicked: (slice) => {
            for (let i = 0; i < count; ++i)
                if (at(i) === slice) {
                    tip.x = tapArea.lastX
                    tip.y = Math.max(0, tapArea.lastY - tip.height - 10)
                    chart.pie.touch(i)
                    return
                }
        }
    }
    LU.PieChartWedgeRenderer {
        id: wedge
        objectName: "wedge"
        width: chart.width
        height: chart.height
        transform: Translate { id: wedgeShift }
    }
    MouseArea {
        id: tapArea
        property real lastX: 0
        property real lastY: 0
        anchors.fill: parent
        propagateComposedEvents: true
        onPressed: (e) => { lastX = e.x; lastY = e.y; e.accepted = false }
    }
    Text {
        anchors.centerIn: parent
        visible: chart.pie ? chart.pie.count === 0 && chart.title.length > 0 : false
        font.family: L.Fonts.text
        font.pixelSize: 24 * chart.dp
        color: L.Palette.gray
        text: chart.title
    }
    L.ChartHitData {
        id: hit
        displayText: chart.pie ? chart.pie.touchedTip : ""
        element: series
    }
    LU.ChartDataTipSkin {
        id: tip
        objectName: "dataTip"
        visible: chart.pie ? chart.pie.touchedIndex >= 0 : false
        hitData: visible ? hit : null
    }
}
