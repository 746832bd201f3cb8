import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The store sales: five groups of sales, refunds and net sales, shown as the back office sends them.
L.StoreSalesDataEntryView {
    id: page
    readonly property real dp: B.Density.scale
    readonly property var groupKeys: ["ss_grocery_non_tax", "ss_grocery_tax", "ss_total_store", "ss_taxes", "ss_total_sales"]
    readonly property var prefixes: ["gnt", "gt", "tst", "t", "ts"]
    readonly property var figures: ["Sales", "Refunds", "NetSales"]
    readonly property var figureKeys: ["ss_sales", "ss_refunds", "ss_net_sales"]
    state: isPhone ? "phone" : "tablet"
    Rectangle { anchors.fill: parent; color: L.Palette.light }
    LU.DailyEntryHeader { id: header; view: page; width: parent.width }
    Flickable {
        objectName: page.isPhone ? "phoneScroller" : "tabletScroller"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: groups.height
        clip: true
        Column {
            id: groups
            width: parent.width
            Repeater {
                model: 5
                Column {
                    id: group
                    required property int index
                    width: groups.width
                    LU.GroupHeaderBackground {
                        width: parent.width
                        height: 56 * page.dp
                        BU.Label { x: 24 * page.dp; anchors.verticalCenter: parent.verticalCenter; font.family: L.Fonts.text; font.pixelSize: 26 * page.dp; font.bold: true; color: L.Palette.black; text: qsTrId(page.groupKeys[group.index]) }
                    }
                    Flow {
                        width: parent.width
                        Repeater {
                            model: 3
                            Item {
                                required property int index
                                width: page.isPhone ? group.width : group.width / 3
                                height: 70 * page.dp
                                Rectangle { anchors.fill: parent; color: L.Palette.white }
                                BU.Label { x: 24 * page.dp; anchors.verticalCenter: parent.verticalCenter; font.family: L.Fonts.text; font.pixelSize: 28 * page.dp; color: L.Palette.gray2; text: qsTrId(page.figureKeys[parent.index]) }
                                LU.TransparentMobileTextInput {
                                    objectName: page.prefixes[group.index] + page.figures[parent.index] + "Input" + (page.isPhone ? "" : "T")
                                    anchors.right: parent.right; anchors.rightMargin: 24 * page.dp
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width * 0.5
                                    height: 60 * page.dp
                                    prompt: (page.isPhone ? page.phoneFigures : page.tabletFigures)[group.index * 3 + parent.index]
                                }
                                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.max(1, page.dp); color: L.Palette.grayline }
                            }
                        }
                    }
                }
            }
        }
    }
}
