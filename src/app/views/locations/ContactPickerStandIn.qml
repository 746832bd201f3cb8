import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The desktop's contact picker: the stand-in address book's people over a veil; a tap chooses
// one, a tap on the veil cancels.
Item {
    id: picker
    property var contacts: null
    readonly property real dp: B.Density.scale
    readonly property bool open: contacts ? contacts.pickerOpen : false
    parent: open && Window.window ? Window.window.contentItem : null
    anchors.fill: parent
    visible: open
    z: 1500

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.3
        MouseArea { anchors.fill: parent; onClicked: picker.contacts.cancel() }
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80 * picker.dp, 640 * picker.dp)
        height: people.height + 100 * picker.dp
        radius: 8 * picker.dp
        color: L.Palette.white
        BU.Label {
            x: 30 * picker.dp
            y: 30 * picker.dp
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 30 * picker.dp
            color: L.Palette.black
            text: L.ReportTexts.text("link_contact")
        }
        Column {
            id: people
            y: 90 * picker.dp
            width: parent.width
            Repeater {
                model: picker.contacts ? picker.contacts.people : []
                Rectangle {
                    required property var modelData
                    width: people.width
                    height: 90 * picker.dp
                    color: touch.pressed ? L.Palette.light : L.Palette.white
                    BU.Label {
                        x: 30 * picker.dp
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: L.Fonts.text
                        font.pixelSize: 28 * picker.dp
                        color: L.Palette.black
                        text: modelData.name
                    }
                    MouseArea { id: touch; anchors.fill: parent; onClicked: picker.contacts.choose(modelData.id) }
                }
            }
        }
    }
}
