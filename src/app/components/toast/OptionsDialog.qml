import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The app's option lists: the title, one row per option and the buttons, over a veil; the answer
// goes back to the dialogs by the request's id. Without an accept caption a tap answers (an action
// sheet with Cancel); with one it is a picker: a tap chooses the row (the first at the start) and
// the accept button hands it on.
Item {
    id: dialog
    objectName: "optionsDialog"
    readonly property real dp: B.Density.scale
    property int requestId: -1
    property string title
    property var options: []
    property string cancelText
    property string acceptText
    property int chosen: 0
    readonly property bool picker: acceptText.length > 0
    anchors.fill: parent
    visible: requestId >= 0

    function answer(index) {
        const id = requestId
        requestId = -1
        L.AppDialogs.answer(id, index)
    }

    // Shows a request of the dialogs; the one already showing is left as it is.
    function show(id, title, options, buttons) {
        if (id === requestId)
            return
        // A newer list replaces one still open, which counts as dismissed.
        if (requestId >= 0)
            answer(-1)
        dialog.title = title
        dialog.options = options
        cancelText = buttons.length > 0 ? buttons[0] : ""
        acceptText = buttons.length > 1 ? buttons[1] : ""
        chosen = 0
        requestId = id
    }

    Connections {
        target: L.AppDialogs
        function onOptionsRequested(requestId, title, options, buttons) {
            dialog.show(requestId, title, options, buttons)
        }
    }
    component Button: Rectangle {
        id: button
        property alias text: caption.text
        property color tint: L.Palette.gray2
        signal pressed()
        height: 90 * dialog.dp
        color: touch.pressed ? L.Palette.light : "transparent"
        BU.Label {
            id: caption
            objectName: button.objectName + "Label"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 20 * dialog.dp)
            elide: Text.ElideRight
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 28 * dialog.dp
            color: button.tint
        }
        MouseArea { id: touch; anchors.fill: parent; onClicked: button.pressed() }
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
        height: Math.min(column.implicitHeight, parent.height - 60 * dialog.dp)
        radius: 10 * dialog.dp
        color: L.Palette.white
        clip: true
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
                elide: Text.ElideRight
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
                    readonly property bool marked: dialog.picker && dialog.chosen === index
                    objectName: "option" + index
                    width: column.width
                    height: 90 * dialog.dp
                    color: touch.pressed || marked ? L.Palette.light : "transparent"
                    Rectangle { width: parent.width; height: 1; color: L.Palette.grayline }
                    BU.Label {
                        anchors.fill: parent
                        anchors.leftMargin: 30 * dialog.dp
                        anchors.rightMargin: 30 * dialog.dp
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.family: L.Fonts.text
                        font.bold: parent.marked
                        font.pixelSize: 28 * dialog.dp
                        color: parent.marked ? L.Palette.black : L.Palette.green
                        text: modelData
                    }
                    MouseArea {
                        id: touch
                        anchors.fill: parent
                        onClicked: dialog.picker ? dialog.chosen = index : dialog.answer(index)
                    }
                }
            }
            Item {
                width: column.width
                height: 90 * dialog.dp
                Rectangle { width: parent.width; height: 1; color: L.Palette.grayline }
                Button {
                    objectName: "optionsCancel"
                    width: dialog.picker ? parent.width / 2 : parent.width
                    text: dialog.cancelText.length > 0 ? dialog.cancelText : L.ReportTexts.text("cancel")
                    onPressed: dialog.answer(-1)
                }
                Button {
                    objectName: "optionsAccept"
                    visible: dialog.picker
                    x: parent.width / 2
                    width: parent.width / 2
                    tint: L.Palette.green
                    text: dialog.acceptText
                    onPressed: dialog.answer(dialog.chosen)
                }
            }
        }
    }
}
