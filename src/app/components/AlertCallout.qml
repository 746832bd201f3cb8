import QtQuick
import QtQuick.Window
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The alert callout's look: title, message and an OK button.
L.AlertCallout {
    id: alert
    readonly property real dp: B.Density.scale

    Column {
        width: 560 * alert.dp
        padding: 24 * alert.dp
        spacing: 16 * alert.dp
        BU.Label {
            objectName: "titleLabel"
            width: parent.width - 2 * parent.padding
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 32 * alert.dp
            color: L.Palette.black
            text: alert.title
        }
        // A long message scrolls; the callout never grows past two thirds of the window.
        Flickable {
            objectName: "messageScroller"
            width: parent.width - 2 * parent.padding
            height: Math.min(messageLabel.implicitHeight, alert.Window.window ? alert.Window.window.height * 0.66 - 200 * alert.dp
                                                                              : messageLabel.implicitHeight)
            contentHeight: messageLabel.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: messageLabel
                objectName: "messageLabel"
                width: parent.width
                wrapMode: Text.Wrap
                font.family: L.Fonts.text
                font.pixelSize: 28 * alert.dp
                color: L.Palette.black2
                text: alert.message
            }
        }
        Row {
            objectName: "buttonRow"
            anchors.right: parent.right
            anchors.rightMargin: parent.padding
            visible: alert.buttons.length > 0
            spacing: 16 * alert.dp
            Repeater {
                model: alert.buttons
                Rectangle {
                    required property string modelData
                    required property int index
                    objectName: "alertButton" + index
                    width: Math.max(160 * alert.dp, buttonText.implicitWidth + 40 * alert.dp)
                    height: 72 * alert.dp
                    // The first button is the question's answer; the others only close it.
                    color: index === 0 ? L.Palette.green : L.Palette.light
                    border.color: L.Palette.grayline
                    BU.Label {
                        id: buttonText
                        anchors.centerIn: parent
                        font.family: L.Fonts.text
                        font.bold: true
                        font.pixelSize: 28 * alert.dp
                        color: parent.index === 0 ? L.Palette.white : L.Palette.black
                        text: parent.modelData
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: alert.choose(parent.index)
                    }
                }
            }
        }
        Rectangle {
            objectName: "okButton"
            visible: alert.buttons.length === 0
            anchors.right: parent.right
            anchors.rightMargin: parent.padding
            width: 160 * alert.dp
            height: 72 * alert.dp
            color: L.Palette.green
            BU.Label {
                anchors.centerIn: parent
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 28 * alert.dp
                color: L.Palette.white
                text: qsTr("OK")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: alert.ok()
            }
        }
    }
}
