import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The recent loads: a title, one page per load in a horizontal pager, the busy spinner while the
// first fetch has nothing to show.
L.OrdersContainer {
    id: panel
    readonly property real dp: B.Density.scale

    Rectangle {
        anchors.fill: parent
        color: L.Palette.white
    }
    BU.Label {
        id: title
        x: 20 * panel.dp
        y: 12 * panel.dp
        width: parent.width - 40 * panel.dp
        elide: Text.ElideRight
        font.family: L.Fonts.condensed
        font.pixelSize: 26 * panel.dp
        color: L.Palette.gray2
        text: L.ReportTexts.text("recent_loads") + (panel.orders.length > 0 ? "  " + (pager.selectedIndex + 1) + "/" + panel.orders.length : "")
    }
    B.HDataViewStack {
        id: pager
        objectName: "pager"
        anchors.top: title.bottom
        anchors.topMargin: 8 * panel.dp
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        dataProvider: panel.orders
        itemRenderer: Component { LU.LoadRenderer {} }
        onSelectedIndexChange: if (panel.selectedIndex !== selectedIndex) panel.selectedIndex = selectedIndex
    }
    Connections {
        target: panel
        function onTurnRequested(index) { pager.selectedIndex = index }
        function onOrdersChanged() { pager.selectedIndex = panel.selectedIndex }
    }
    BU.Label {
        objectName: "noLoads"
        anchors.centerIn: pager
        visible: !panel.busy && panel.orders.length === 0
        font.family: L.Fonts.text
        font.pixelSize: 26 * panel.dp
        color: L.Palette.gray
        text: L.ReportTexts.text("no_recent_loads")
    }
    BU.Throbber {
        objectName: "busyIndicator"
        anchors.centerIn: pager
        size: 60 * panel.dp
        visible: panel.busy
        play: visible
    }
}
