import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The ordering devices card: the devices with their status, then the current orders (side by
// side on a wide card), or the promotion panel; the back button at the top.
L.BrenloCard {
    id: card
    readonly property real dp: B.Density.scale
    readonly property bool wide: width >= 1200 * dp
    readonly property real rowHeight: 120 * dp

    topNavigationAreaContent: [
        BU.Label {
            objectName: "backButton"
            text: L.MaterialIcon.ARROW_LEFT
            font.family: L.Fonts.materialIcons
            font.pixelSize: 50 * card.dp
            color: L.Palette.black
            MouseArea { anchors.fill: parent; anchors.margins: -20 * card.dp; onClicked: card.backPressed() }
        }
    ]

    component Caption: Rectangle {
        property alias text: label.text
        width: parent ? parent.width : 0
        height: 64 * card.dp
        color: L.Palette.light
        BU.Label {
            id: label
            x: 24 * card.dp
            width: parent.width - 48 * card.dp
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.family: L.Fonts.condensed
            font.bold: true
            font.pixelSize: 26 * card.dp
            color: L.Palette.gray2
        }
    }
    component Note: BU.Label {
        x: 24 * card.dp
        width: parent ? parent.width - 48 * card.dp : 0
        topPadding: 24 * card.dp
        bottomPadding: 24 * card.dp
        wrapMode: Text.WordWrap
        maximumLineCount: 4
        font.family: L.Fonts.text
        font.pixelSize: 26 * card.dp
        color: L.Palette.gray2
    }

    Rectangle {
        anchors.fill: parent
        color: L.Palette.white
    }
    Item {
        id: lists
        anchors.fill: parent
        visible: !card.promoVisible
        Column {
            id: devicesPane
            width: card.wide ? parent.width / 2 : parent.width
            height: card.wide ? parent.height
                              : Math.min(parent.height / 2, devicesCaption.height + devicesNote.height
                                         + Math.max(1, card.devices.length) * card.rowHeight)
            Caption {
                id: devicesCaption
                objectName: "devicesCaption"
                text: qsTrId("brenlo_devices")
            }
            Note {
                id: devicesNote
                objectName: "devicesNotLoadedMessage"
                visible: card.devicesNotLoaded
                height: visible ? implicitHeight : 0
                text: qsTrId("devices_not_loaded")
            }
            LU.MobileList {
                objectName: "devicesList"
                width: parent.width
                height: parent.height - devicesCaption.height - devicesNote.height
                dataProvider: card.devices
                itemRenderer: deviceRow
            }
        }
        Column {
            x: card.wide ? parent.width / 2 : 0
            y: card.wide ? 0 : devicesPane.height
            width: card.wide ? parent.width / 2 : parent.width
            height: parent.height - y
            Caption {
                id: ordersCaption
                objectName: "ordersCaption"
                text: qsTrId("brenlo_current_orders")
            }
            Note {
                id: ordersNote
                objectName: "ordersMessage"
                visible: card.ordersNotLoaded || (card.ordersAnswered && card.orders.length === 0)
                height: visible ? implicitHeight : 0
                text: card.ordersNotLoaded ? qsTrId("orders_not_loaded") : qsTrId("brenlo_no_current_orders")
            }
            LU.MobileList {
                objectName: "ordersList"
                width: parent.width
                height: parent.height - ordersCaption.height - ordersNote.height
                dataProvider: card.orders
                itemRenderer: orderRow
            }
        }
        Rectangle {
            visible: card.wide
            x: parent.width / 2
            width: Math.max(1, 2 * card.dp)
            height: parent.height
            color: L.Palette.grayline
        }
    }
    Component {
        id: deviceRow
        LU.DeviceItemRenderer { statusUnknown: card.statusUnknown }
    }
    Component {
        id: orderRow
        LU.OrderItemRenderer {}
    }
    LU.PromoGroup {
        objectName: "blPromoGroup"
        anchors.fill: parent
        visible: card.promoVisible
        product: "Brenlo"
        titleText: qsTrId("brenlo_promo_title")
        descriptionText: qsTrId("brenlo_promo_text")
        callToActionText: qsTrId("brenlo_promo_call_to_action")
    }
}
