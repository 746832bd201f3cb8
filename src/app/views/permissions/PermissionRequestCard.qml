import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The request for denied rights: why, the rights' breadcrumbs, and close and send.
L.PermissionRequestCard {
    id: card
    readonly property real dp: B.Density.scale
    titleText: qsTrId("permission_request_title")

    topNavigationAreaContent: [
        BU.Label {
            objectName: "closeButton"
            text: L.MaterialIcon.CLOSE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 50 * card.dp
            color: L.Palette.black
            MouseArea { anchors.fill: parent; anchors.margins: -20 * card.dp; onClicked: card.closePressed() }
        }
    ]
    bottomActionAreaContent: [
        LU.BottomBarButton {
            objectName: "closeActionButton"
            width: 200 * card.dp
            icon: L.MaterialIcon.CLOSE
            labelText: qsTrId("permission_close")
            foreground: L.Palette.black2
            onClicked: card.closePressed()
        },
        LU.BottomBarButton {
            objectName: "sendButton"
            width: 200 * card.dp
            icon: L.MaterialIcon.SHARE
            labelText: qsTrId("permission_send_request")
            foreground: L.Palette.black2
            onClicked: card.sendPressed()
        }
    ]

    Flickable {
        anchors.fill: parent
        contentHeight: body.implicitHeight + 60 * card.dp
        clip: true
        Column {
            id: body
            x: 30 * card.dp
            y: 30 * card.dp
            width: parent.width - 60 * card.dp
            spacing: 24 * card.dp
            BU.Label {
                objectName: "explanationLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 100
                elide: Text.ElideNone
                text: qsTrId("permission_request_text")
                font.family: L.Fonts.text
                font.pixelSize: 28 * card.dp
                color: L.Palette.black
            }
            BU.Label {
                objectName: "permissionsLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 100
                elide: Text.ElideNone
                text: card.breadcrumbsText
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 26 * card.dp
                color: L.Palette.black2
            }
        }
    }
}
