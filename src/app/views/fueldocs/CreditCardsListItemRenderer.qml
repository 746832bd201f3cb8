import QtQuick
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.CreditCardsListItemRenderer {
    id: row
    implicitHeight: 350 * B.Density.scale
    LU.FuelDocumentFace {
        anchors.fill: parent
        row: row
        title: row.texts.dateLabel || ""
        lines: [["fd_ar_date", "arpDateLabel"], ["fd_batch", "batchNumberLabel"], ["fd_bill_to", "billToLabel"],
                ["fd_state", "stateLabel"], ["fd_gross", "grossLabel"], ["fd_fee", "feeLabel"], ["fd_net", "netLabel"]]
    }
}
