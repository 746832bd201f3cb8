import QtQuick
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.BOLRenderer {
    id: row
    readonly property var icons: ({
        projectedIcon: [L.MaterialIcon.CALENDAR, "#009EE1"],
        completedIcon: [L.MaterialIcon.CHECK_CIRCLE, "#58BB31"],
        confirmedIcon: [L.MaterialIcon.CHECK_CIRCLE, "#009EE1"],
        hardIcon: [L.MaterialIcon.HELP_CIRCLE_OUTLINE, "#DB2D13"]
    })
    readonly property var icon: icons[texts.statusIcon || ""]
    implicitHeight: 415 * B.Density.scale
    LU.FuelDocumentFace {
        anchors.fill: parent
        row: row
        title: row.texts.dateLabel || ""
        iconText: row.icon ? row.icon[0] : ""
        iconColor: row.icon ? row.icon[1] : "transparent"
        lines: [["fd_bol", "bolNumberLabel"], ["fd_order", "orderNumberLabel"], ["fd_invoice", "invoiceNumberLabel"],
                ["fd_city", "cityLabel"], ["fd_terminal", "terminalLabel"], ["fd_vendor", "vendorLabel"]]
    }
}
