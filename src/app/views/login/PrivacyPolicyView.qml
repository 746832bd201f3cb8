import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The privacy statement over the whole screen: a back button on top, the statement below, one
// paragraph per line; lines of blanks space the sections, " -<tab>" lines are list items.
L.PrivacyPolicyView {
    id: card
    readonly property real dp: B.Density.scale
    anchors.fill: parent
    visible: false
    titleText: qsTrId("privacy_policy")
    // the statement is laid out the first time it is opened, not while the login screen starts
    property bool opened: false
    onVisibleChanged: if (visible) opened = true

    topNavigationAreaContent: [
        Item {
            objectName: "backButton"
            implicitWidth: backRow.implicitWidth + 24 * card.dp
            implicitHeight: 88 * card.dp
            Row {
                id: backRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8 * card.dp
                BU.Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: L.MaterialIcon.CHEVRON_LEFT
                    font.family: L.Fonts.materialIcons
                    font.pixelSize: 52 * card.dp
                    color: L.Palette.green
                }
                BU.Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("back")
                    font.family: L.Fonts.text
                    font.pixelSize: 30 * card.dp
                    color: L.Palette.green
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: card.backButton_clickHandler()
            }
        }
    ]

    Flickable {
        id: scroller
        objectName: "statementScroller"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: statement.height + 48 * card.dp
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: statement
            objectName: "statement"
            x: 32 * card.dp
            y: 24 * card.dp
            width: scroller.width - 64 * card.dp
            spacing: 6 * card.dp
            Repeater {
                model: card.opened ? card.statementText.split("\n") : []
                Text {
                    required property string modelData
                    required property int index
                    readonly property bool gap: modelData.trim().length === 0
                    readonly property bool listItem: modelData.startsWith(" -\t")
                    readonly property bool heading: /^[0-9]+\. /.test(modelData)
                    width: statement.width
                    leftPadding: listItem ? 36 * card.dp : 0
                    height: gap ? 14 * card.dp : implicitHeight
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    font.family: L.Fonts.text
                    font.pixelSize: (index === 0 ? 34 : 26) * card.dp
                    font.bold: index === 0 || heading
                    color: L.Palette.black
                    text: gap ? "" : listItem ? "•  " + modelData.substring(3) : modelData
                }
            }
        }
    }
}
