import QtQuick
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The card's look: header cells over the value columns, then the rows.
L.StoreKPIGroupTablet {
    id: card
    readonly property real dp: B.Density.scale
    objectName: "storeKPIGroupTablet"
    height: 110 * dp + rows.implicitHeight + 12 * dp
    topActionAreaContent: [ LU.KPIHeader { id: header; card: card } ]
    LU.KPIRows {
        id: rows
        card: card
        width: parent.width
    }
}
