import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// One fuel order: its date, shift, status and number, a row per fuel product and the total.
L.FuelOrderView {
    id: view
    readonly property real dp: B.Density.scale
    Rectangle { anchors.fill: parent; color: L.Palette.white }
    Flickable {
        anchors.fill: parent
        contentHeight: body.height
        clip: true
        Column {
            id: body
            width: parent.width
            Repeater {
                model: [
                    { caption: "fo_date", value: "dateLabel" },
                    { caption: "fo_shift", value: "shiftLabel" },
                    { caption: "fo_status", value: "statusLabel" },
                    { caption: "fo_confirmation", value: "confNumberLabel" }
                ]
                Item {
                    required property var modelData
                    width: body.width
                    height: 80 * view.dp
                    BU.Label {
                        x: 24 * view.dp
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: L.Fonts.text; font.pixelSize: 28 * view.dp; color: L.Palette.gray2
                        text: qsTrId(parent.modelData.caption)
                    }
                    BU.Label {
                        objectName: parent.modelData.value
                        anchors.right: parent.right; anchors.rightMargin: 24 * view.dp
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.6
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        font.family: L.Fonts.text; font.pixelSize: 30 * view.dp; color: L.Palette.black
                        text: view[parent.modelData.value]
                    }
                    TapHandler {
                        onTapped: {
                            if (parent.modelData.value === "statusLabel")
                                view.pickDate()
                        }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.max(1, view.dp); color: L.Palette.grayline }
                }
            }
            LU.GroupHeaderBackground {
                width: body.width
                height: 56 * view.dp
                BU.Label {
                    x: 24 * view.dp
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.text; font.pixelSize: 26 * view.dp; font.bold: true; color: L.Palette.black
                    text: qsTrId("fo_products")
                }
            }
            Column {
                objectName: "productsGroup"
                width: body.width
                Repeater {
                    model: view.products
                    LU.FuelOrderProduct {
                        required property var modelData
                        width: body.width
                        line: modelData
                    }
                }
            }
            Item {
                width: body.width
                height: 90 * view.dp
                BU.Label {
                    x: 24 * view.dp
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.text; font.pixelSize: 30 * view.dp; font.bold: true; color: L.Palette.black
                    text: qsTrId("fo_total")
                }
                BU.Label {
                    objectName: "totalLabel"
                    anchors.right: parent.right; anchors.rightMargin: 24 * view.dp
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.text; font.pixelSize: 30 * view.dp; font.bold: true; color: L.Palette.black
                    text: view.totalLabel
                }
            }
        }
    }
    LU.ListCallout {
        id: shiftsLabelCallout
        objectName: "shiftsLabelCallout"
        dataProvider: view.shifts
        labelFunction: function (row) { return row ? row : "" }
        onMouseDownOutside: close(true, list.selectedItem)
        onClosed: (commit, data) => { if (commit && data) view.shiftChosen(data) }
    }
}
