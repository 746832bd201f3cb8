import QtQuick
import QtQuick.Controls
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.InventoryAdjustmentHistoryView {
    id: view
    readonly property real dp: B.Density.scale
    StackView.onActivated: activated()
    StackView.onRemoved: removing()
    onPlaceHeaders: {
        const right = labelDate.x + labelDate.implicitWidth
        label1t.maxWidth = valueHeaderMaxWidth(label1t.rightOffset, right)
        label1b.maxWidth = valueHeaderMaxWidth(label1b.rightOffset, right)
    }

    Rectangle { anchors.fill: parent; color: L.Palette.light }
    LU.ReportHeaderBand { id: band; view: view; width: parent.width }
    Item {
        id: headers
        anchors.top: band.bottom
        width: parent.width
        height: 84 * view.dp
        readonly property real fieldWidth: view.valueColumnWidth(width, 2)
        // The rows' insets, so each caption ends where its figures end.
        readonly property real leftInset: 20 * view.dp
        readonly property real rightInset: 46 * view.dp
        Text {
            id: labelDate
            objectName: "labelDate"
            x: headers.leftInset
            anchors.verticalCenter: parent.verticalCenter
            font.family: L.Fonts.condensed
            font.pixelSize: 24 * view.dp
            color: L.Palette.gray
            text: L.ReportTexts.text("date")
        }
        Column {
            x: parent.width - headers.rightInset - 2 * headers.fieldWidth
            width: headers.fieldWidth
            anchors.verticalCenter: parent.verticalCenter
            Text {
                id: label1t
                objectName: "label1t"
                property real maxWidth: -1
                readonly property real rightOffset: headers.rightInset + headers.fieldWidth
                anchors.right: parent.right
                width: maxWidth > 0 ? Math.min(implicitWidth, maxWidth) : implicitWidth
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                font.family: L.Fonts.condensed
                font.pixelSize: 24 * view.dp
                color: L.Palette.gray
                text: L.ReportTexts.text("adjustment_counted")
            }
            Text {
                id: label1b
                objectName: "label1b"
                property real maxWidth: -1
                readonly property real rightOffset: headers.rightInset + headers.fieldWidth
                anchors.right: parent.right
                width: maxWidth > 0 ? Math.min(implicitWidth, maxWidth) : implicitWidth
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                font.family: L.Fonts.condensed
                font.pixelSize: 24 * view.dp
                color: L.Palette.gray
                text: L.ReportTexts.text("adjustment_book")
            }
        }
        Text {
            objectName: "label2"
            x: parent.width - headers.rightInset - headers.fieldWidth
            width: headers.fieldWidth
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            font.family: L.Fonts.condensed
            font.pixelSize: 24 * view.dp
            color: L.Palette.gray
            text: L.ReportTexts.text("adjustment_over_short")
        }
    }
    ListView {
        id: list
        objectName: "list"
        anchors.top: headers.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: view.rows
        delegate: LU.InventoryAdjustmentHistoryViewInnerClass0 {
            required property var item
            required property int index
            width: ListView.view.width
            rowData: item
            itemIndex: index
            lastRow: index === ListView.view.count - 1
            alternatingItemColors: [L.Palette.white, "#f7f7f7"]
        }
    }
    Text {
        anchors.centerIn: list
        visible: list.count === 0 && view.pendingLoads === 0 && !isNaN(view.refreshed)
        font.family: L.Fonts.text
        font.pixelSize: 26 * view.dp
        color: L.Palette.gray
        text: L.ReportTexts.text("no_report_data")
    }
}
