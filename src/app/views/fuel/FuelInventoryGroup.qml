import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The fuel inventory card of the location summary: headings, one report row per grade and, where
// the switch allows, the strip into the gasoline orders.
L.FuelInventoryGroup {
    id: group
    readonly property real dp: B.Density.scale
    titleText: L.ReportTexts.text("fuel_inventory")
    implicitHeight: 110 * dp + body.implicitHeight + 20 * dp

    Column {
        id: body
        width: group.width
        Row {
            objectName: "headings"
            width: parent.width
            height: 60 * group.dp
            Repeater {
                model: group.columnHeadings
                BU.Label {
                    required property string modelData
                    required property int index
                    // Over the row's caption, and right-aligned over each value column.
                    readonly property real fieldWidth: group.valueColumnWidth(group.width, 2)
                    width: index === 0 ? group.width - 2 * fieldWidth - 46 * group.dp : fieldWidth
                    leftPadding: index === 0 ? 20 * group.dp : 0
                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    font.family: L.Fonts.condensed
                    font.pixelSize: 24 * group.dp
                    color: L.Palette.gray2
                    text: modelData
                }
            }
        }
        Repeater {
            objectName: "rows"
            model: group.inventory
            LU.MultiFieldsItemRenderer {
                id: row
                required property var item
                required property int index
                width: body.width
                rowData: item
                labelField: "name"
                itemIndex: index
                lastRow: index === group.inventory.length - 1
                pressed: tap.pressed
                messageFunction: (d) => (group.revision, group.messageLabelFunc(d))
                showDecoratorFunction: (d) => false
                fieldsLabelFunctions: [(d) => group.custom1LabelFunc(d), (d) => group.custom2LabelFunc(d)]
                Connections {
                    target: group
                    function onRedrawn() { row.commitProperties() }
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: group.selectRow(row.index)
                }
            }
        }
        Rectangle {
            objectName: "ordersStrip"
            visible: group.ordersStripVisible
            width: parent.width
            height: visible ? 88 * group.dp : 0
            color: stripTap.pressed ? L.Palette.light : "transparent"
            Rectangle { width: parent.width; height: Math.max(1, group.dp); color: L.Palette.grayline }
            BU.Label {
                anchors.left: parent.left
                anchors.leftMargin: 20 * group.dp
                anchors.right: chevron.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.family: L.Fonts.text
                font.pixelSize: 28 * group.dp
                color: L.Palette.black
                text: L.ReportTexts.text("fuel_orders_strip")
            }
            Text {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: 12 * group.dp
                anchors.verticalCenter: parent.verticalCenter
                font.family: L.Fonts.materialIcons
                font.pixelSize: 40 * group.dp
                color: L.Palette.gray
                text: L.MaterialIcon.CHEVRON_RIGHT
            }
            MouseArea { id: stripTap; anchors.fill: parent; onClicked: group.openOrders() }
        }
    }
}
