import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The pending invoices of the selected location, the time of their last load and a new-invoice button.
L.ReceivePurschasesView {
    id: view
    readonly property real dp: B.Density.scale

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    Item {
        id: bar
        objectName: "invoicesGroup"
        width: parent.width
        height: 100 * view.dp
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 20 * view.dp
            anchors.right: newInvoiceButton.left
            anchors.rightMargin: 16 * view.dp
            anchors.verticalCenter: parent.verticalCenter
            BU.Label {
                objectName: "titleLabel"
                width: parent.width
                elide: Text.ElideRight
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 30 * view.dp
                color: L.Palette.black
                text: view.text("pending_invoices")
            }
            BU.Label {
                objectName: "refreshedLabel"
                width: parent.width
                visible: !view.loadFailed && text !== ""
                elide: Text.ElideRight
                font.family: L.Fonts.condensed
                font.pixelSize: 22 * view.dp
                color: L.Palette.gray2
                text: view.refreshedText
            }
        }
        Rectangle {
            id: newInvoiceButton
            objectName: "newInvoiceButton"
            anchors.right: parent.right
            anchors.rightMargin: 20 * view.dp
            anchors.verticalCenter: parent.verticalCenter
            width: newRow.implicitWidth + 40 * view.dp
            height: 64 * view.dp
            radius: 32 * view.dp
            color: L.Palette.green
            Row {
                id: newRow
                anchors.centerIn: parent
                spacing: 8 * view.dp
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.materialIcons
                    font.pixelSize: 34 * view.dp
                    color: L.Palette.white
                    text: L.MaterialIcon.PLUS
                }
                BU.Label {
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.text
                    font.bold: true
                    font.pixelSize: 26 * view.dp
                    color: L.Palette.white
                    text: view.text("new_invoice")
                }
            }
            MouseArea { anchors.fill: parent; onClicked: view.newInvoice() }
        }
        Rectangle {
            width: parent.width
            height: Math.max(1, view.dp)
            anchors.bottom: parent.bottom
            color: L.Palette.grayline
        }
    }
    ListView {
        id: list
        objectName: "pendingInvoicesList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: !view.loadFailed
        model: view.pendingInvoices
        currentIndex: -1
        delegate: LU.InvoiceItemRenderer {
            required property var item
            required property int index
            width: ListView.view.width
            rowData: item
            vendorsController: view.vendorsController
            MouseArea { anchors.fill: parent; onClicked: view.pressRow(index) }
        }
    }
    BU.Label {
        objectName: "emptyLabel"
        anchors.centerIn: list
        width: parent.width - 40 * view.dp
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: view.loadFailed || (list.count === 0 && view.refreshedText !== "")
        font.family: L.Fonts.text
        font.pixelSize: 26 * view.dp
        color: L.Palette.gray
        text: view.loadFailed ? view.text("pending_invoices_not_loaded") : view.text("no_pending_invoices")
    }
}
