import QtQuick
import Brenlo as B
import Ledgerwick as L

// The chart fills its parent less its insets; a pinch's steps widen or narrow its window.
L.DynamicChart {
    id: chart
    densityScale: B.Density.scale
    x: leftInset
    y: topInset
    width: parent ? parent.width - leftInset - rightInset : 0
    height: parent ? parent.height - topInset - bottomInset : 0
    lineStroke: L.Palette.grayline
    lineStrokeWeight: 1
    lineStrokeBold: L.Palette.gray2
    lineStrokeBoldWeight: Math.max(1, 2 * B.Density.scale)

    PinchHandler {
        id: pinch
        target: null
        property real last: 1
        onActiveChanged: last = scale
        onScaleChanged: {
            if (!active || last <= 0)
                return
            chart.zoom(scale / last)
            last = scale
        }
    }
}
