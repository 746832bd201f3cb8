import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The live cameras: on a phone the video panel over the camera list, on a wide screen the list at
// the left of the panel; the promotion panel over both when the camera server cannot be reached.
L.KRVLiveCard {
    id: card
    readonly property real dp: B.Density.scale
    readonly property bool wide: width > height * 1.1
    titleText: L.ReportTexts.text("krv_live_title")
    videoGroup: video

    topNavigationAreaContent: [
        Item {
            objectName: "backButton"
            implicitWidth: 88 * card.dp
            implicitHeight: 88 * card.dp
            BU.Label {
                anchors.centerIn: parent
                text: L.MaterialIcon.ARROW_LEFT
                font.family: L.Fonts.materialIcons
                font.pixelSize: 44 * card.dp
                color: L.Palette.black
            }
            MouseArea { anchors.fill: parent; onClicked: card.close(true) }
        }
    ]

    Item {
        id: body
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: L.Palette.light }

        LU.KRVVideoGroup {
            id: video
            objectName: "videoGroup"
            // Beside the list the panel keeps its controls on screen: its width follows the height left.
            readonly property real room: body.width - list.width - 40 * card.dp
            x: card.wide ? list.width + 24 * card.dp + (room - width) / 2 : 16 * card.dp
            y: 16 * card.dp
            width: card.wide ? Math.min(room, (body.height - 32 * card.dp - controlsHeight) * 4 / 3)
                             : body.width - 32 * card.dp
        }
        LU.MobileList {
            id: list
            objectName: "camerasList"
            x: 0
            y: card.wide ? 0 : video.y + video.implicitHeight + 16 * card.dp
            width: card.wide ? Math.min(360 * card.dp, body.width * 0.3) : body.width
            height: body.height - y
            dataProvider: card.camerasListProvider
            selectedIndex: card.selectedIndex
            itemRenderer: Component { LU.CameraItemRenderer {} }
            onSelectedIndexChanged: card.selectedIndex = selectedIndex
        }
        BU.Label {
            objectName: "messageLabel"
            anchors.horizontalCenter: list.horizontalCenter
            y: list.y + 40 * card.dp
            width: list.width - 48 * card.dp
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: card.messageText !== ""
            text: card.messageText
            font.family: L.Fonts.text
            font.pixelSize: 26 * card.dp
            color: L.Palette.red
        }
        LU.PromoGroup {
            id: promo
            objectName: "krvPromoGroup"
            anchors.fill: parent
            visible: card.promoVisible
            product: "KRV"
            titleText: L.ReportTexts.text("krv_promo_title")
            descriptionText: L.ReportTexts.text("krv_promo_text")
            callToActionText: L.ReportTexts.text("krv_promo_call")
        }
    }
}
