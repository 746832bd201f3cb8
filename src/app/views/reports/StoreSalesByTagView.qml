import QtQuick
import QtQuick.Controls
import Brenlo as B
import Ledgerwick as L
import Ledgerwick.Ui as LU

L.StoreSalesByTagView {
    id: view
    readonly property real dp: B.Density.scale
    StackView.onActivated: activated()
    StackView.onRemoved: removing()

    Rectangle { anchors.fill: parent; color: L.Palette.white }
    LU.ReportHeaderBand { id: band; view: view; width: parent.width }
    // The drop-down button of the action bar: the chosen interval.
    Rectangle {
        id: intervalsCallout
        objectName: "intervalsCallout"
        anchors.top: band.bottom
        width: parent.width
        height: 80 * view.dp
        color: L.Palette.light
        Text {
            x: 20 * view.dp
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 100 * view.dp
            elide: Text.ElideRight
            font.family: L.Fonts.text
            font.pixelSize: 28 * view.dp
            color: L.Palette.black
            text: view.intervalName
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 20 * view.dp
            anchors.verticalCenter: parent.verticalCenter
            font.family: L.Fonts.materialIcons
            font.pixelSize: 40 * view.dp
            color: L.Palette.gray
            text: L.MaterialIcon.MENU_DOWN
        }
        MouseArea {
            anchors.fill: parent
            onClicked: view.intervalsCalloutOpen = !view.intervalsCalloutOpen
        }
    }
    Flickable {
        anchors.top: intervalsCallout.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height
        clip: true
        Column {
            id: content
            width: parent.width
            LU.ReportPie {
                objectName: "chart"
                x: view.isTablet ? 200 : 0
                width: parent.width - (view.isTablet ? 400 : 0)
                height: Math.min(width, 640 * view.dp)
                pie: view.chart
                title: L.ReportTexts.text("no_report_data")
            }
            LU.ReportLegend {
                width: parent.width
                rows: view.legendRows
            }
        }
    }
    Rectangle {
        objectName: "intervalsList"
        visible: view.intervalsCalloutOpen
        anchors.top: intervalsCallout.bottom
        x: 20 * view.dp
        width: parent.width - 40 * view.dp
        height: intervalColumn.height
        color: L.Palette.white
        border.color: L.Palette.grayline
        z: 10
        Column {
            id: intervalColumn
            width: parent.width
            Repeater {
                model: view.intervalsArray
                Rectangle {
                    required property var modelData
                    required property int index
                    width: intervalColumn.width
                    height: 80 * view.dp
                    color: index === view.intervalIndex ? "#dbe9f5" : "transparent"
                    Text {
                        x: 20 * view.dp
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: L.Fonts.text
                        font.pixelSize: 28 * view.dp
                        color: L.Palette.black
                        text: modelData.name
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: view.intervalIndex = index
                    }
                }
            }
        }
    }
}
