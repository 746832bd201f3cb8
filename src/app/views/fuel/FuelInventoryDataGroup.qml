import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// One fuel product: the header (name and dates) that opens the panel, then a heading row and a
// row per tank while it is open.
L.FuelInventoryDataGroup {
    id: group
    readonly property real dp: B.Density.scale
    implicitHeight: column.implicitHeight
    height: implicitHeight

    Column {
        id: column
        width: group.width
        Rectangle {
            objectName: "header"
            width: parent.width
            height: 96 * group.dp
            color: headerTap.pressed ? L.Palette.light : L.Palette.white
            BU.Label {
                id: productName
                x: 20 * group.dp
                y: 12 * group.dp
                width: parent.width - 100 * group.dp
                elide: Text.ElideRight
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 30 * group.dp
                color: L.Palette.black
                text: group.productData.name || ""
            }
            BU.Label {
                x: 20 * group.dp
                anchors.top: productName.bottom
                anchors.topMargin: 4 * group.dp
                width: parent.width - 100 * group.dp
                elide: Text.ElideRight
                font.family: L.Fonts.text
                font.pixelSize: 22 * group.dp
                color: L.Palette.gray2
                text: [group.productData.inventoryDateString ? L.ReportTexts.text("inventory_date") + " " + group.productData.inventoryDateString : "",
                       group.productData.inventoryRunOutDateString ? L.ReportTexts.text("run_out_date") + " " + group.productData.inventoryRunOutDateString : ""]
                      .filter(t => t.length > 0).join("   ")
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 20 * group.dp
                anchors.verticalCenter: parent.verticalCenter
                font.family: L.Fonts.materialIcons
                font.pixelSize: 44 * group.dp
                color: L.Palette.gray
                text: group.open ? L.MaterialIcon.CHEVRON_UP : L.MaterialIcon.CHEVRON_DOWN
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.max(1, group.dp); color: L.Palette.grayline }
            MouseArea { id: headerTap; anchors.fill: parent; onClicked: group.toggle() }
        }
        Item {
            objectName: "headingRow"
            visible: group.headingVisible
            width: parent.width
            height: visible ? 48 * group.dp : 0
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 30 * group.dp
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8 * group.dp
                Repeater {
                    model: [L.ReportTexts.text("volume_heading"), L.ReportTexts.text("inches_heading"),
                            L.ReportTexts.text("numerator_heading"), L.ReportTexts.text("denominator_heading")]
                    BU.Label {
                        required property string modelData
                        required property int index
                        width: (index === 0 ? 130 : 84) * group.dp
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.family: L.Fonts.condensed
                        font.pixelSize: 22 * group.dp
                        color: L.Palette.gray2
                        text: modelData
                    }
                }
            }
        }
        Repeater {
            objectName: "tankRows"
            model: group.shownTanks
            LU.TankGroupSimple {
                required property string modelData
                x: 10 * group.dp
                width: group.width - 20 * group.dp
                editable: group.editable
                onChange: group.tankChanged()
                Component.onCompleted: {
                    setTank(group.reply, group.productIndex, modelData)
                    populate()
                }
            }
        }
    }
}
