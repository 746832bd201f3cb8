import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The bar at the foot of the app: the promotion strip (without the back-office product) above the
// five buttons; the documents' pick list opens over the window.
L.AppBottomBar {
    id: bar
    readonly property real dp: B.Density.scale
    docsAndFilesCallout: callout
    implicitHeight: column.implicitHeight
    height: implicitHeight

    component BadgeCount: QtObject {
        function of(n) { return n > 0 && isFinite(n) ? String(Math.round(n)) : "" }
    }
    BadgeCount { id: badge }

    Rectangle {
        anchors.fill: parent
        color: L.Palette.black2
    }
    Column {
        id: column
        width: parent.width
        Rectangle {
            id: promo
            objectName: "promoGroup"
            visible: bar.promoVisible
            width: parent.width
            height: visible ? 64 * bar.dp : 0
            color: L.Palette.yellow2
            Row {
                anchors.centerIn: parent
                spacing: 40 * bar.dp
                BU.Label {
                    objectName: "callLabel"
                    text: L.MaterialIcon.PHONE + " " + qsTrId("promo_call_sales")
                    font.family: L.Fonts.text
                    font.pixelSize: 24 * bar.dp
                    color: L.Palette.black
                    MouseArea { anchors.fill: parent; anchors.margins: -10 * bar.dp; onClicked: bar.callPressed() }
                }
                BU.Label {
                    objectName: "chatLabel"
                    text: L.MaterialIcon.MESSAGE_OUTLINE + " " + qsTrId("promo_chat_sales")
                    font.family: L.Fonts.text
                    font.pixelSize: 24 * bar.dp
                    color: L.Palette.black
                    MouseArea { anchors.fill: parent; anchors.margins: -10 * bar.dp; onClicked: bar.chatPressed() }
                }
            }
        }
        Row {
            id: buttons
            width: parent.width
            readonly property real cell: width / 5
            LU.BottomBarButton {
                objectName: "locationsButton"
                width: buttons.cell
                icon: L.MaterialIcon.MAP_MARKER
                labelText: qsTrId("bar_locations")
                onClicked: bar.pressButton("locations")
            }
            LU.BottomBarButton {
                objectName: "scanButton"
                width: buttons.cell
                icon: L.MaterialIcon.BARCODE_SCAN
                labelText: qsTrId("bar_scan")
                disabled: !bar.scanAllowed
                onClicked: bar.pressButton("scan")
            }
            LU.BottomBarButton {
                id: docs
                objectName: "docsAndFilesLabel"
                width: buttons.cell
                icon: L.MaterialIcon.FILE_MULTIPLE
                secondaryIcon: L.MaterialIcon.MENU_DOWN
                labelText: qsTrId("bar_documents")
                badgeText: badge.of(bar.numProcessingImages)
                disabled: !bar.docsAllowed
                onClicked: bar.pressButton("docs", docs)
            }
            LU.BottomBarButton {
                objectName: "cycleCountButton"
                width: buttons.cell
                icon: L.MaterialIcon.BALLOT_RECOUNT_OUTLINE
                labelText: qsTrId("bar_inventory_count")
                badgeText: badge.of(bar.numInvCount)
                disabled: !bar.cycleCountAllowed
                onClicked: bar.pressButton("cycle_count")
            }
            LU.BottomBarButton {
                objectName: "shelfTagsButton"
                width: buttons.cell
                icon: L.MaterialIcon.PRINTER
                labelText: qsTrId("bar_shelf_tags")
                badgeText: badge.of(bar.numShelfTags)
                disabled: !bar.shelfTagsAllowed
                onClicked: bar.pressButton("shelf_tags")
            }
        }
    }

    // The vertical swipe: up or down, recognised where the finger is let go.
    DragHandler {
        property real lastY: 0
        target: null
        xAxis.enabled: false
        onCentroidChanged: if (active) lastY = centroid.position.y
        onActiveChanged: if (!active && Math.abs(translation.y) > 40 * bar.dp)
            bar.swipe(lastY)
    }

    L.ListCallout {
        id: callout
        objectName: "docsAndFilesCallout"
    }
}
