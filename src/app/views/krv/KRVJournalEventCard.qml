import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// One journal event: the video panel and the clip chips when the event has clips, the summary
// rows, then the item lines; the back button at the top. Everything scrolls as one column.
L.KRVJournalEventCard {
    id: card
    readonly property real dp: B.Density.scale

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
        height: 60 * card.dp
        color: L.Palette.light
        BU.Label {
            id: label
            x: 24 * card.dp
            width: parent.width - 48 * card.dp
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.family: L.Fonts.condensed
            font.bold: true
            font.pixelSize: 24 * card.dp
            color: L.Palette.gray2
        }
    }

    Rectangle {
        anchors.fill: parent
        color: L.Palette.white
    }
    Flickable {
        id: scroller
        objectName: "eventScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        Column {
            id: column
            width: scroller.width
            Column {
                objectName: "clipsGroup"
                width: parent.width
                visible: clips.count > 0
                Rectangle {
                    objectName: "videoPanel"
                    width: parent.width
                    height: Math.min(width * 9 / 16, 420 * card.dp)
                    color: L.Palette.black
                    BU.Label {
                        anchors.centerIn: parent
                        text: L.MaterialIcon.PLAY
                        font.family: L.Fonts.materialIcons
                        font.pixelSize: 96 * card.dp
                        color: L.Palette.gray
                    }
                }
                Caption { text: qsTrId("journal_event_clips") }
                Flickable {
                    width: parent.width
                    height: 88 * card.dp
                    contentWidth: clipRow.implicitWidth + 48 * card.dp
                    flickableDirection: Flickable.HorizontalFlick
                    clip: true
                    Row {
                        id: clipRow
                        x: 24 * card.dp
                        y: 14 * card.dp
                        spacing: 12 * card.dp
                        Repeater {
                            id: clips
                            model: card.camerasList
                            Rectangle {
                                required property int index
                                objectName: "clipRow"
                                readonly property bool chosen: card.selectedClipIndex === index
                                width: clipLabel.implicitWidth + 40 * card.dp
                                height: 60 * card.dp
                                radius: 30 * card.dp
                                color: chosen ? L.Palette.green : L.Palette.white
                                border.color: chosen ? L.Palette.green : L.Palette.grayline
                                BU.Label {
                                    id: clipLabel
                                    anchors.centerIn: parent
                                    text: card.clipLabel(parent.index)
                                    font.family: L.Fonts.text
                                    font.pixelSize: 24 * card.dp
                                    color: parent.chosen ? L.Palette.white : L.Palette.black2
                                }
                                MouseArea { anchors.fill: parent; onClicked: card.selectedClipIndex = parent.index }
                            }
                        }
                    }
                }
            }
            Caption { text: qsTrId("summary") }
            Repeater {
                objectName: "basicInfoList"
                model: card.basicInfoList
                LU.JournalEventFieldRenderer {
                    required property var item
                    rowData: item
                }
            }
            Caption {
                visible: lines.count > 0
                text: qsTrId("journal_event_items")
            }
            Repeater {
                id: lines
                objectName: "detailsInfoList"
                model: card.detailsInfoList
                LU.JournalEventLineRenderer {
                    required property var item
                    rowData: item
                    onTapped: (message) => card.lineTapped(message)
                    onShowItem: (line) => card.showItemButton_clickHandler(null, line)
                }
            }
        }
    }
}
