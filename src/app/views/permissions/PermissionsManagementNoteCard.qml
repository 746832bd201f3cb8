import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The one-time note on permission management: the text, dismiss and help.
L.PermissionsManagementNoteCard {
    id: card
    readonly property real dp: B.Density.scale
    titleText: qsTrId("permissions_note_title")

    bottomActionAreaContent: [
        LU.BottomBarButton {
            objectName: "dismissButton"
            width: 200 * card.dp
            icon: L.MaterialIcon.CHECK
            labelText: qsTrId("permissions_note_dismiss")
            foreground: L.Palette.black2
            onClicked: card.dismissPressed()
        },
        LU.BottomBarButton {
            objectName: "helpButton"
            width: 200 * card.dp
            icon: L.MaterialIcon.HELP_CIRCLE_OUTLINE
            labelText: qsTrId("permissions_note_help")
            foreground: L.Palette.black2
            onClicked: card.helpPressed()
        }
    ]

    BU.Label {
        objectName: "noteLabel"
        x: 30 * card.dp
        y: 30 * card.dp
        width: parent.width - 60 * card.dp
        wrapMode: Text.WordWrap
        maximumLineCount: 100
        elide: Text.ElideNone
        text: qsTrId("permissions_note_text")
        font.family: L.Fonts.text
        font.pixelSize: 28 * card.dp
        color: L.Palette.black
    }
}
