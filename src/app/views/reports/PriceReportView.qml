import QtQuick
import QtQuick.Controls
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.PriceReportView {
    id: view
    readonly property real dp: B.Density.scale
    StackView.onDeactivating: deactivated()
    onPushRequested: (viewName, look) => { if (view.StackView.view) view.StackView.view.push(look) }

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    LU.ReportHeaderBand { id: band; view: view; width: parent.width }
    // The grade picker and the history button.
    Item {
        id: tools
        anchors.top: band.bottom
        width: parent.width
        height: itemLabel.height
        Rectangle { anchors.fill: parent; color: L.Palette.light }
        LU.ReportToolButton {
            id: itemLabel
            objectName: "itemLabel"
            width: Math.min(implicitWidth, parent.width - history.width)
            text: view.currentProduct.length > 0 ? view.currentProduct : L.ReportTexts.text("fuel_grade")
            glyph: L.MaterialIcon.MENU_DOWN
            enabled: view.items.length > 0
            onClicked: itemsCallout.open(itemLabel, true)
        }
        LU.ReportToolButton {
            id: history
            objectName: "historyButton"
            anchors.right: parent.right
            text: L.ReportTexts.text("price_history")
            glyph: L.MaterialIcon.CHEVRON_RIGHT
            enabled: view.forwardEnabled
            onClicked: view.openPriceHistory()
        }
    }
    LU.ListCallout {
        id: itemsCallout
        objectName: "itemsCallout"
        maxRows: 6
        dataProvider: view.items
        labelFunction: function (row) { return row ? row.name : "" }
        onOpened: list.selectedIndex = view.items.findIndex(row => row.name === view.currentProduct)
        onMouseDownOutside: close()
        onClosed: (commit, data) => {
            if (commit && data)
                view.currentProduct = data.name
        }
    }
    // The location's own retail price and cost, each with the time of its last change.
    Column {
        id: own
        anchors.top: tools.bottom
        width: parent.width
        Repeater {
            model: [
                { caption: L.ReportTexts.text("retail_price"), price: view.retailLabel,
                  date: view.costUpdateDateLabel, time: view.costUpdateTimeLabel, name: "retail" },
                { caption: L.ReportTexts.text("cost_price"), price: view.costLabel,
                  date: view.retailUpdateDateLabel, time: view.retailUpdateTimeLabel, name: "cost" }
            ]
            Item {
                required property var modelData
                width: own.width
                height: 110 * view.dp
                BU.Label {
                    x: 20 * view.dp
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.35
                    elide: Text.ElideRight
                    font.family: L.Fonts.text
                    font.pixelSize: 28 * view.dp
                    color: L.Palette.gray2
                    text: modelData.caption
                }
                BU.Label {
                    objectName: modelData.name + "Label"
                    x: parent.width * 0.35 + 20 * view.dp
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: L.Fonts.condensed
                    font.bold: true
                    font.pixelSize: 44 * view.dp
                    color: L.Palette.black
                    text: modelData.price
                }
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * view.dp
                    anchors.verticalCenter: parent.verticalCenter
                    BU.Label {
                        anchors.right: parent.right
                        font.family: L.Fonts.text
                        font.pixelSize: 24 * view.dp
                        color: L.Palette.black
                        text: modelData.date
                    }
                    BU.Label {
                        anchors.right: parent.right
                        font.family: L.Fonts.text
                        font.pixelSize: 22 * view.dp
                        color: L.Palette.gray2
                        text: modelData.time
                    }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: L.Palette.grayline }
            }
        }
        Rectangle {
            width: own.width
            height: 64 * view.dp
            color: L.Palette.light
            BU.Label {
                x: 20 * view.dp
                anchors.verticalCenter: parent.verticalCenter
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 26 * view.dp
                color: L.Palette.gray2
                text: L.ReportTexts.text("competitors")
            }
        }
    }
    Flickable {
        anchors.top: own.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: competitorsGroup.height
        clip: true
        Column {
            id: competitorsGroup
            objectName: "competitorsGroup"
            width: parent.width
            Repeater {
                model: view.competitors
                LU.CompetitorPriceListItemRenderer {
                    required property var modelData
                    width: competitorsGroup.width
                    competitor: modelData
                    currentProduct: view.currentProduct
                }
            }
        }
    }
}
