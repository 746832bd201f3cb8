import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// One journal event: the video panel and the clip chips when the event has clips, the summary
// rows, then the item lines; the back button at the top. On a phone everything scrolls as one
// column; on a wide screen the video and the clips stay at the left of the scrolling rows.
L.KRVJournalEventCard {
    id: card
    readonly property real dp: B.Density.scale
    videoGroup: video
    readonly property bool wide: width > height * 1.1
    readonly property bool hasClips: clips.count > 0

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
    Item {
        anchors.fill: parent
        clip: true
        // On a wide screen the video, its controls and the clips stay at the left, sized to the
        // card's height, and only the summary and the lines scroll at the right.
        Item {
            id: sidePane
            width: card.wide && card.hasClips
                   ? Math.min(card.width * 0.55,
                              (card.height - 180 * card.dp - video.controlsHeight) * 4 / 3 + 32 * card.dp)
                   : 0
            height: parent.height
        }
        Rectangle {
            visible: sidePane.width > 0
            x: sidePane.width
            width: Math.max(1, card.dp * 2)
            height: parent.height
            color: L.Palette.grayline
        }
        Flickable {
            id: scroller
            objectName: "eventScroller"
            x: sidePane.width > 0 ? sidePane.width + Math.max(1, card.dp * 2) : 0
            width: parent.width - x
            height: parent.height
            contentHeight: column.implicitHeight
            clip: true
            Column {
                id: column
                width: scroller.width
                // On a phone the video and the clips scroll above the summary.
                Item {
                    id: mediaSpace
                    width: parent.width
                    height: card.hasClips && !card.wide ? media.height : 0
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
        // Declared here, not as the card's own child: the card moves its own children into its
        // content area, which would undo the parent binding.
        Column {
            id: media
            objectName: "clipsGroup"
            parent: card.wide ? sidePane : mediaSpace
            width: parent.width
            visible: card.hasClips
            Item {
                width: parent.width
                height: video.implicitHeight + 32 * card.dp
                LU.KRVVideoGroup {
                    id: video
                    objectName: "videoGroup"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16 * card.dp
                    width: parent.width - 32 * card.dp
                    idleText: ""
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
    }
}
