import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// One load of the pager: its date, number and status icon over one row per product.
L.LoadRenderer {
    id: page
    readonly property real dp: B.Density.scale
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: page.width
        Item {
            width: parent.width
            height: 64 * page.dp
            BU.Label {
                objectName: "loadDate"
                x: 20 * page.dp
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - status.width - 60 * page.dp
                elide: Text.ElideRight
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 26 * page.dp
                color: L.Palette.black
                text: page.dateText + (page.order && page.order.orderid ? "   #" + page.order.orderid : "")
            }
            Text {
                id: status
                objectName: "statusIcon"
                anchors.right: parent.right
                anchors.rightMargin: 20 * page.dp
                anchors.verticalCenter: parent.verticalCenter
                font.family: L.Fonts.materialIcons
                font.pixelSize: 40 * page.dp
                color: page.order && page.order.status === "projected" ? L.Palette.yellow : L.Palette.green
                text: page.statusIcon
            }
        }
        Repeater {
            model: page.products
            LU.MultiFieldsItemRenderer {
                required property var modelData
                required property int index
                width: column.width
                rowData: modelData
                labelField: "name"
                itemIndex: index
                lastRow: index === page.products.length - 1
                messageFunction: (d) => page.messageLabelFunc(d)
                showDecoratorFunction: (d) => false
                fieldsLabelFunctions: [(d) => page.custom2LabelFunc(d)]
            }
        }
    }
}
