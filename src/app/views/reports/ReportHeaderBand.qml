import QtQuick
import Brenlo as B
import Ledgerwick as L

// The band over a report: the view's title and the time of the data shown.
Rectangle {
    id: band
    property var view
    readonly property real dp: B.Density.scale
    implicitHeight: 88 * dp
    color: L.Palette.white
    Text {
        x: 20 * band.dp
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 40 * band.dp - time.width
        elide: Text.ElideRight
        font.family: L.Fonts.text
        font.pixelSize: 30 * band.dp
        font.bold: true
        color: L.Palette.black
        text: band.view ? band.view.statusText : ""
    }
    Text {
        id: time
        anchors.right: parent.right
        anchors.rightMargin: 20 * band.dp
        anchors.verticalCenter: parent.verticalCenter
        font.family: L.Fonts.text
        font.pixelSize: 22 * band.dp
        color: L.Palette.gray
        text: band.view && !isNaN(band.view.refreshed)
              ? L.ReportTexts.text("updated_at") + " " + Qt.formatDateTime(band.view.refreshed, "MM/dd/yy h:mm AP") : ""
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: L.Palette.grayline
    }
}
