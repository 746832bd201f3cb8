import QtQuick
import QtQuick.Controls
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.VIPReportView {
    id: view
    readonly property real dp: B.Density.scale
    StackView.onActivated: activated()
    StackView.onDeactivating: deactivated()
    StackView.onRemoved: removing()

    Rectangle { anchors.fill: parent; color: L.Palette.light }
    LU.ReportHeaderBand { id: band; view: view; width: parent.width }
    Item {
        id: headers
        anchors.top: band.bottom
        width: parent.width
        height: 64 * view.dp
        readonly property real labelWidth: view.labelColumnWidth(width, 3)
        readonly property real fieldWidth: view.valueColumnWidth(width, 3)
        // The rows' left inset, so each caption stands over its figures.
        readonly property real leftInset: 20 * view.dp
        Text {
            objectName: "loadsLabel"
            x: headers.leftInset
            anchors.verticalCenter: parent.verticalCenter
            width: view.loadsLabelMaxWidth > 0 ? Math.min(implicitWidth, view.loadsLabelMaxWidth) : implicitWidth
            elide: Text.ElideRight
            font.family: L.Fonts.condensed
            font.pixelSize: 24 * view.dp
            color: L.Palette.gray
            text: L.ReportTexts.text("vip_loads")
        }
        Repeater {
            model: ["vip_gallons", "vip_amount", "vip_allowance"]
            Text {
                required property int index
                required property string modelData
                objectName: "header" + (index + 1)
                x: headers.leftInset + headers.labelWidth + index * headers.fieldWidth
                width: headers.fieldWidth
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                font.family: L.Fonts.condensed
                font.pixelSize: 24 * view.dp
                color: L.Palette.gray
                text: L.ReportTexts.text(modelData)
            }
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
        delegate: LU.VIPReportViewInnerClass0 {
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
