import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The fuel sales entry: date and shift, a row per product, and Save after an edit.
L.FuelSalesDataEntryView {
    id: page
    readonly property real dp: B.Density.scale
    state: isPhone ? "phone" : "tablet"
    Rectangle { anchors.fill: parent; color: L.Palette.light }
    LU.DailyEntryHeader { id: header; view: page; width: parent.width }
    LU.GroupHeaderBackground {
        id: columns
        visible: !page.isPhone
        anchors.top: header.bottom
        width: parent.width
        height: visible ? 56 * page.dp : 0
        Row {
            x: 320 * page.dp
            width: parent.width - x - 24 * page.dp
            height: parent.height
            Repeater {
                model: ["de_volume", "de_retail", "de_amount", "de_ss_volume", "de_ss_amount", "de_adjustment"]
                // As wide as a row's field, so each caption ends where its figures end.
                Item {
                    required property string modelData
                    width: parent.width / 6
                    height: parent.height
                    BU.Label {
                        width: parent.width - 16 * page.dp
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        font.family: L.Fonts.text; font.pixelSize: 22 * page.dp; font.bold: true; color: L.Palette.black
                        text: qsTrId(parent.modelData)
                    }
                }
            }
        }
    }
    Flickable {
        objectName: page.isPhone ? "productsScroller" : "productsScrollerTablet"
        anchors.top: columns.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: group.height
        clip: true
        Column {
            id: group
            objectName: page.isPhone ? "productsGroup" : "productsGroupTablet"
            width: parent.width
            Repeater {
                model: page.rows
                delegate: Loader {
                    id: slot
                    required property int index
                    required property string name
                    required property string type
                    required property var shown
                    required property var invalid
                    width: group.width
                    sourceComponent: page.isPhone ? phoneRow : tabletRow
                    Component {
                        id: phoneRow
                        LU.FuelSalesDataEntryProduct {
                            view: page; row: slot.index; width: slot.width
                            name: slot.name; type: slot.type; shown: slot.shown; invalid: slot.invalid
                        }
                    }
                    Component {
                        id: tabletRow
                        LU.FuelSalesDataEntryProductTablet {
                            view: page; row: slot.index; width: slot.width
                            name: slot.name; type: slot.type; shown: slot.shown; invalid: slot.invalid
                        }
                    }
                }
            }
            Item {
                width: group.width
                height: saveButton.visible ? 130 * page.dp : 0
                Rectangle {
                    id: saveButton
                    objectName: "saveButton"
                    visible: page.saveShown
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48 * page.dp, 600 * page.dp)
                    height: 88 * page.dp
                    radius: 6 * page.dp
                    color: L.Palette.green
                    BU.Label {
                        anchors.centerIn: parent
                        font.family: L.Fonts.text; font.pixelSize: 32 * page.dp; font.bold: true; color: L.Palette.white
                        text: qsTrId("de_save")
                    }
                    TapHandler { onTapped: page.save() }
                }
            }
        }
    }
}
