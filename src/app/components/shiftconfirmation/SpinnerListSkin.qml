import QtQuick
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The shift-number spinner: five rows, vertical only, the caret's row centred in the selection band
// (a 2 px outline, 60 px high, rounded, not filled). It takes no focus.
ListView {
    id: spinner
    signal moved(int index)
    readonly property real dp: B.Density.scale
    // Each row is as high as the band; a row is never lower than its density's minimum.
    readonly property real rowHeight: 60 * dp
    height: rowHeight * 5
    clip: true
    focus: false
    activeFocusOnTab: false
    orientation: ListView.Vertical
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (height - rowHeight) / 2
    preferredHighlightEnd: (height + rowHeight) / 2
    highlightMoveDuration: 0
    onMovementEnded: spinner.moved(currentIndex)

    Rectangle {
        objectName: "selectionBand"
        parent: spinner
        z: -1
        width: spinner.width
        height: 60 * spinner.dp
        y: (spinner.height - height) / 2
        radius: 10 * spinner.dp
        color: "transparent"
        border.width: 2
        border.color: "#D5D5D5"
    }
    delegate: LU.SpinnerListItemRenderer {
        required property var item
        required property int index
        width: ListView.view.width
        height: spinner.rowHeight
        label: item
        selected: ListView.isCurrentItem
        MouseArea {
            anchors.fill: parent
            onClicked: {
                spinner.currentIndex = parent.index
                spinner.moved(parent.index)
            }
        }
    }
}
