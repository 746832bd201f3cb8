import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The tank readings: the product panels (and the save button after them) beside the recent
// loads; on phones the loads stand above the panels.
L.FuelInventoryDataEntryView {
    id: view
    objectName: "fuelInventoryDataEntryView"
    readonly property real dp: B.Density.scale
    readonly property bool wide: width > height
    ordersContainer: orders

    Rectangle {
        anchors.fill: parent
        color: "#f2f2f2"
    }
    LU.OrdersContainer {
        id: orders
        objectName: "ordersContainer"
        x: view.wide ? panelsArea.width + 24 * view.dp : 12 * view.dp
        y: 12 * view.dp
        width: view.wide ? view.width - panelsArea.width - 36 * view.dp : view.width - 24 * view.dp
        height: view.wide ? Math.min(view.height - 24 * view.dp, 560 * view.dp) : 380 * view.dp
    }
    Flickable {
        id: panelsArea
        objectName: "panelsArea"
        x: 12 * view.dp
        y: view.wide ? 12 * view.dp : orders.y + orders.height + 12 * view.dp
        width: view.wide ? view.width * 0.6 : view.width - 24 * view.dp
        height: view.height - y - 12 * view.dp
        clip: true
        contentWidth: width
        contentHeight: panelColumn.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: panelColumn
            width: panelsArea.width
            spacing: 12 * view.dp
            Repeater {
                objectName: "panels"
                model: view.panels
                LU.FuelInventoryDataGroup {
                    required property var modelData
                    width: panelColumn.width
                    editable: view.editable
                    onChange: view.panelChanged()
                    Component.onCompleted: setProduct(view.reply, modelData.product)
                }
            }
            Rectangle {
                objectName: "saveButton"
                visible: view.saveButtonVisible
                width: panelColumn.width
                height: visible ? 88 * view.dp : 0
                radius: 6 * view.dp
                color: saveTap.pressed ? L.Palette.green2 : L.Palette.green
                BU.Label {
                    anchors.centerIn: parent
                    font.family: L.Fonts.text
                    font.bold: true
                    font.pixelSize: 30 * view.dp
                    color: L.Palette.white
                    text: L.ReportTexts.text("save_readings")
                }
                MouseArea { id: saveTap; anchors.fill: parent; onClicked: view.save() }
            }
        }
    }
}
