import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The app's option lists (an action sheet): the title, one row per option and Cancel, over a veil;
// the answer goes back to the dialogs by the request's id.
Item {
    id: dialog
    objectName: "optionsDialog"
    readonly property real dp: B.Density.scale
    property int requestId: -1
    property string title
    property var options: []
    anchors.fill: parent
    visible: requestId >= 0
    z: 1900

    function answer(index) {
        const id = requestId
        requestId = -1
        L.AppDialogs.answer(id, index)
    }

    Connections {
        target: L.AppDialogs
        function onOptionsRequested(requestId, title, options) {
            // A newer list replaces one still open, which counts as dismissed.
            if (dialog.requestId >= 0)
                dialog.answer(-1)
            dialog.title = title
            dialog.options = options
            dialog.requestId = requestId
        }
    }
    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.35
        MouseArea { anchors.fill: parent; onClicked: dialog.answer(-1) }
    }
    Rectangle {
        objectName: "optionsPanel"
        anchors.centerIn: parent
        width: Math.min(parent.width - 60 * dialog.dp, 640 * dialog.dp)
        height: column.implicitHeight
        radius: 10 * dialog.dp
        color: L.Palette.white
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            width: parent.width
            BU.Label {
                objectName: "optionsTitle"
                width: parent.width
                height: 100 * dialog.dp
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 30 * dialog.dp
                color: L.Palette.black
                text: dialog.title
            }
            Repeater {
                model: dialog.options
                Rectangle {
                    required property string modelData
                    required property int index
                    width: column.width
                    height: 90 * dialog.dp
                    color: touch.pressed ? L.Palette.light : "transparent"
                    Rectangle { width: parent.width; height: 1; color: L.Palette.grayline }
                    BU.Label {
                        anchors.fill: parent
                        anchors.leftMargin: 30 * dialog.dp
                        anchors.rightMargin: 30 * dialog.dp
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.family: L.Fonts.text
                        font.pixelSize: 28 * dialog.dp
                        color: L.Palette.green
                        text: modelData
                    }
                    MouseArea { id: touch; anchors.fill: parent; onClicked: dialog.answer(index) }
                }
            }
            Rectangle {
                width: column.width
                height: 90 * dialog.dp
                color: "transparent"
                Rectangle { width: parent.width; height: 1; color: L.Palette.grayline }
                BU.Label {
                    objectName: "optionsCancel"
                    anchors.centerIn: parent
                    font.family: L.Fonts.text
                    font.bold: true
                    font.pixelSize: 28 * dialog.dp
                    color: L.Palette.gray2
                    text: L.ReportTexts.text("cancel")
                }
                MouseArea { anchors.fill: parent; onClicked: dialog.answer(-1) }
            }
        }
    }
}
