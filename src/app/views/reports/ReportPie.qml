import QtQuick
import QtCharts
import Brenlo as B
import Ledgerwick as L

// One pie of a report: Qt Charts draws the wedges its model gives; a tap goes back to the model.
// The tip shows the touched wedge's HTML (all wedges' tips while the legend is built).
ChartView {
    id: chart
    property var pie: null
    property string title: ""
    // The tip's look; the chart companions' tip can take its place.
    property Component dataTip: defaultTip
    // How a wedge shows that it is touched; the chart companions' wedge renderer can take its place.
    property var decorateWedge: function(slice, touched) {
        slice.borderColor = "white"
        slice.borderWidth = touched ? Math.max(2, 10 * chart.dp) : 1
    }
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
            chart.decorateWedge(slice, i === pie.touchedIndex)
            slice.label = s.label
            slice.labelVisible = s.label.length > 0
            slice.labelColor = "white"
            slice.labelPosition = PieSlice.LabelInsideNormal
            slice.labelFont.pixelSize = Math.max(10, 20 * chart.dp)
            slice.explodeDistanceFactor = 0.1
            slice.exploded = s.exploded
        }
    }
    onPieChanged: rebuild()
    Connections {
        target: chart.pie
        ignoreUnknownSignals: true
        function onSlicesChanged() { chart.rebuild() }
        function onTouchedChanged() {
            for (let i = 0; i < series.count; ++i)
                chart.decorateWedge(series.at(i), i === chart.pie.touchedIndex)
        }
    }
    Component.onCompleted: rebuild()

    PieSeries {
        id: series
        size: 0.85
        onClicked: (slice) => {
            for (let i = 0; i < count; ++i)
                if (at(i) === slice) {
                    chart.pie.touch(i)
                    tipLoader.tapAt = Qt.point(tapArea.lastX, tapArea.lastY)
                    return
                }
        }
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
    Loader {
        id: tipLoader
        property point tapAt: Qt.point(0, 0)
        active: chart.pie ? chart.pie.touchedIndex >= 0 : false
        sourceComponent: chart.dataTip
        onLoaded: {
            const tip = item
            tip.text = Qt.binding(() => chart.pie ? chart.pie.touchedTip : "")
            // Kept inside the chart's right edge.
            tip.x = Qt.binding(() => Math.max(0, Math.min(tapAt.x, chart.width - tip.width - 5)))
            tip.y = Qt.binding(() => Math.max(0, tapAt.y - tip.height - 10))
        }
    }
    Component {
        id: defaultTip
        Rectangle {
            property alias text: tipText.text
            width: tipText.implicitWidth + 24 * chart.dp
            height: tipText.implicitHeight + 16 * chart.dp
            radius: 6 * chart.dp
            color: "#f0ffffff"
            border.color: L.Palette.grayline
            Text {
                id: tipText
                anchors.centerIn: parent
                textFormat: Text.RichText
                font.family: L.Fonts.text
                font.pixelSize: 24 * chart.dp
                color: L.Palette.black
            }
        }
    }
}
