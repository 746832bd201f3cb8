import QtQuick
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The interval chooser of a phone key-figure card: opened at the button when the card asks,
// modal, the current interval preselected; its close goes back to the card.
LU.ListCallout {
    id: callout
    objectName: "custom1LabelCallout"
    property var card: null
    property Item anchorItem: null
    dataProvider: card ? card.custom1Labels : []
    labelFunction: function (row) { return row ? String(row) : "" }
    onMouseDownOutside: close(false)
    onClosed: (commit, data) => {
        if (card)
            card.custom1LabelCallout_closeHandler(commit, data !== undefined && data !== null ? String(data) : "")
    }
    Connections {
        target: callout.card
        function onCalloutOpenChanged() {
            if (callout.card.calloutOpen && !callout.isOpen) {
                callout.selectedItem = callout.card.custom1Label
                callout.open(callout.anchorItem, true)
            }
        }
    }
}
