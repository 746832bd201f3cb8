import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The price-book card over the whole overlay area: the close button first in the navigation area,
// a title per state, the idle notice, and the holder of the list and the item card.
L.PricebookCard {
    id: card
    readonly property real dp: B.Density.scale
    anchors.fill: parent
    visible: false
    titleText: currentState === "list" ? qsTrId("pricebook_items")
             : currentState === "itemCard" ? qsTrId("pricebook_item") : qsTrId("price_book")
    childHolder: holder
    listComponent: Component { LU.PricebookItemsList {} }
    itemCardComponent: Component { LU.BrenloPricebookItemCard {} }
    // The item card's save steps and code checks show in the card's busy bar.
    isLoading: currentState === "itemCard" && !!itemCard && itemCard.isLoading === true

    defaultTopNavigationAreaContent: [
        Item {
            objectName: "closeButton"
            implicitWidth: 88 * card.dp
            implicitHeight: 88 * card.dp
            BU.Label {
                anchors.centerIn: parent
                text: L.MaterialIcon.CLOSE
                font.family: L.Fonts.materialIcons
                font.pixelSize: 52 * card.dp
                color: L.Palette.black
            }
            MouseArea {
                anchors.fill: parent
                onClicked: card.closeButton_clickHandler()
            }
        }
    ]

    Item {
        id: holder
        objectName: "childHolder"
        anchors.fill: parent
    }
    BU.Label {
        objectName: "idleLabel"
        visible: card.currentState === "idle"
        anchors.centerIn: parent
        width: parent.width - 80 * card.dp
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTrId("pricebook_nothing_to_show")
        font.family: L.Fonts.text
        font.pixelSize: 30 * card.dp
        color: L.Palette.gray
    }
}
