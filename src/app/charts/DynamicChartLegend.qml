import QtQuick
import Brenlo as B
import Ledgerwick as L

// The legend scrolls sideways; the host puts its items into the row.
L.DynamicChartLegend {
    id: legend
    readonly property real dp: B.Density.scale
    implicitWidth: 600 * dp
    implicitHeight: 60 * dp
    itemsGroup: row

    Flickable {
        anchors.fill: parent
        clip: true
        contentWidth: row.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        Row {
            id: row
            objectName: "itemsGroup"
            height: parent.height
        }
    }
}
