import QtQuick
import QtQuick.Shapes
import Brenlo as B
import Ledgerwick as L

// The check box's tick: a white stroke over the filled box, as large as the box.
Shape {
    id: tick
    ShapePath {
        strokeColor: L.Palette.white
        strokeWidth: 5 * B.Density.scale
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        startX: tick.width * 0.22
        startY: tick.height * 0.52
        PathLine { x: tick.width * 0.42; y: tick.height * 0.72 }
        PathLine { x: tick.width * 0.78; y: tick.height * 0.30 }
    }
}
