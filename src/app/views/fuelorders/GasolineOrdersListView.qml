import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The orders list; on tablets a header with the product columns, and the order pane at the right.
L.GasolineOrdersListView {
    id: view
    readonly property real dp: B.Density.scale
    readonly property real paneWidth: orderPaneOpen ? Math.min(600 * dp, width / 2) : 0
    Rectangle { anchors.fill: parent; color: L.Palette.light }
    Item {
        id: listGroup
        objectName: "listGroup"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width - view.paneWidth
        LU.GroupHeaderBackground {
            id: header
            visible: !view.isPhone
            width: parent.width
            height: visible ? 60 * view.dp : 0
            Repeater {
                model: [["order_date", 20], ["confirmation_number", 250], ["order_status", 445]]
                BU.Label {
                    required property var modelData
                    x: modelData[1] * view.dp
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.text; font.pixelSize: 24 * view.dp; font.bold: true; color: L.Palette.black
                    text: qsTrId(modelData[0])
                }
            }
            Row {
                objectName: "productsLabelsGroup"
                x: 610 * view.dp
                width: parent.width - x - 80 * view.dp
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: view.productsLabels
                    BU.Label {
                        required property string modelData
                        width: parent.width / Math.max(1, view.productsLabels.length)
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideLeft
                        font.family: L.Fonts.text; font.pixelSize: 24 * view.dp; font.bold: true; color: L.Palette.black
                        text: modelData
                    }
                }
            }
        }
        ListView {
            id: scroller
            objectName: "ordersScroller"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: view.ordersList
            delegate: Item {
                id: slot
                required property var item
                required property int index
                width: ListView.view.width
                height: rowLoader.height
                Loader {
                    id: rowLoader
                    width: parent.width
                    sourceComponent: view.isPhone ? phoneRow : tabletRow
                }
                Component {
                    id: phoneRow
                    LU.GasolineOrderRenderer { width: slot.width; rowData: slot.item }
                }
                Component {
                    id: tabletRow
                    LU.GasolineOrderRendererTablet { width: slot.width; rowData: slot.item }
                }
                TapHandler { onTapped: view.openOrder(slot.index) }
            }
        }
    }
    Item {
        id: orderGroup
        objectName: "orderGroup"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: view.paneWidth
        clip: true
        Rectangle { anchors.fill: parent; color: L.Palette.white }
        Rectangle { width: Math.max(1, view.dp); height: parent.height; color: L.Palette.grayline }
        Loader {
            id: pane
            anchors.fill: parent
            active: view.orderPaneOpen
            // A new order view for each chosen order.
            sourceComponent: view.orderPaneOpen ? orderComponent : null
        }
        Component {
            id: orderComponent
            LU.FuelOrderView {
                Component.onCompleted: showOrder(view.paneOrderId)
            }
        }
        Connections {
            target: view
            function onOrderPaneChanged() { pane.active = false; pane.active = view.orderPaneOpen }
        }
    }
    Connections {
        target: view
        function onScrollRequested(index) { if (index >= 0) scroller.positionViewAtIndex(index, ListView.Beginning) }
    }
}
