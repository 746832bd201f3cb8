import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The promotion panel: the banner, then the texts and the three actions in a scrolling area.
L.PromoGroup {
    id: promo
    readonly property real dp: B.Density.scale
    readonly property real gap: 30 * dp

    Rectangle {
        anchors.fill: parent
        color: L.Palette.white
    }
    Image {
        id: banner
        objectName: "bannerBitmapImage"
        width: parent.width
        height: source != "" ? width * 0.4 : 0
        source: promo.bannerImage
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectCrop
    }
    Flickable {
        anchors.top: banner.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: texts.implicitHeight + 2 * promo.gap
        clip: true
        Column {
            id: texts
            x: promo.gap
            y: promo.gap
            width: parent.width - 2 * promo.gap
            spacing: 20 * promo.dp
            BU.Label {
                objectName: "titleLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 100
                elide: Text.ElideNone
                text: promo.titleText
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 36 * promo.dp
                color: L.Palette.black
            }
            BU.Label {
                objectName: "descriptionLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 100
                elide: Text.ElideNone
                text: promo.descriptionText
                font.family: L.Fonts.text
                font.pixelSize: 26 * promo.dp
                color: L.Palette.black2
            }
            BU.Label {
                objectName: "callToActionLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 100
                elide: Text.ElideNone
                text: promo.callToActionText
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 26 * promo.dp
                color: L.Palette.black
            }
            Rectangle {
                objectName: "learnMoreButton"
                width: Math.min(parent.width, learnLabel.implicitWidth + 60 * promo.dp)
                height: 80 * promo.dp
                radius: 8 * promo.dp
                color: "#009ee1"
                BU.Label {
                    id: learnLabel
                    anchors.centerIn: parent
                    text: qsTrId("promo_learn_more")
                    font.family: L.Fonts.text
                    font.bold: true
                    font.pixelSize: 26 * promo.dp
                    color: L.Palette.white
                }
                MouseArea { anchors.fill: parent; onClicked: promo.learnMorePressed() }
            }
            BU.Label {
                objectName: "callLabel"
                text: L.MaterialIcon.PHONE + "  " + qsTrId("promo_call_sales") + "  " + promo.salesPhone
                font.family: L.Fonts.text
                font.pixelSize: 26 * promo.dp
                color: "#009ee1"
                MouseArea { anchors.fill: parent; anchors.margins: -10 * promo.dp; onClicked: promo.callPressed() }
            }
            BU.Label {
                objectName: "chatLabel"
                text: L.MaterialIcon.MESSAGE_OUTLINE + "  " + qsTrId("promo_chat_sales")
                font.family: L.Fonts.text
                font.pixelSize: 26 * promo.dp
                color: "#009ee1"
                MouseArea { anchors.fill: parent; anchors.margins: -10 * promo.dp; onClicked: promo.chatPressed() }
            }
            BU.Label {
                objectName: "notesLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 100
                elide: Text.ElideNone
                visible: text !== ""
                text: promo.notesText
                font.family: L.Fonts.text
                font.pixelSize: 22 * promo.dp
                color: L.Palette.gray2
            }
        }
    }
}
