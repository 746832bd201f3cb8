import QtQuick
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.FuelInvoiceListItemRenderer {
    id: row
    implicitHeight: 425 * B.Density.scale
    LU.FuelDocumentFace {
        anchors.fill: parent
        row: row
        title: row.texts.dateLabel || ""
        lines: [["fd_invoice", "invoiceNumberLabel"], ["fd_bol", "bolNumberLabel"], ["fd_order", "orderNumberLabel"],
                ["fd_bill_to", "billToLabel"], ["fd_volume", "volumeLabel"], ["fd_total", "totalLabel"],
                ["fd_balance_due", "balanceDueLabel"]]
    }
}
