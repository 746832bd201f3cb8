import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The overlay panel's look: one outer group (the body the close animation slides) with header,
// content and footer and the busy bar; the fog lies under it, outside the body.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    readonly property bool loading: hostComponent ? hostComponent.isLoading : false

    implicitWidth: 640 * dp
    implicitHeight: 800 * dp
    state: hostComponent ? hostComponent.skinState : "disabled"

    Item {
        id: body
        objectName: "body"
        width: skin.width
        height: skin.height
        opacity: hostComponent && hostComponent.alphaWhenLoading && skin.loading ? 0.5 : 1

        Rectangle {
            // a soft drop shadow
            anchors.fill: fill
            anchors.margins: -2 * skin.dp
            anchors.topMargin: 0
            anchors.bottomMargin: -6 * skin.dp
            radius: fill.radius + 2 * skin.dp
            color: "#000000"
            opacity: 0.12
        }
        Rectangle {
            id: fill
            anchors.fill: parent
            radius: 8 * skin.dp
            color: L.Palette.white
        }
        Item {
            id: header
            objectName: "headerContainer"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: Math.max(110 * skin.dp, titleGroup.implicitHeight + 30 * skin.dp)

            Rectangle {
                anchors.fill: parent
                radius: fill.radius
                visible: hostComponent ? hostComponent.highEmphasisStyle : false
                color: L.Palette.yellow2
            }
            Row {
                id: navigationArea
                objectName: "topNavigationAreaContainer"
                anchors.left: parent.left
                anchors.leftMargin: 10 * skin.dp
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10 * skin.dp
            }
            Column {
                id: titleGroup
                objectName: "titleGroup"
                anchors.left: navigationArea.right
                anchors.leftMargin: 20 * skin.dp
                anchors.right: actionArea.left
                anchors.rightMargin: 10 * skin.dp
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * skin.dp
                BU.Label {
                    objectName: "titleDisplay"
                    width: parent.width
                    text: hostComponent && hostComponent.titleText ? hostComponent.titleText : ""
                    font.family: L.Fonts.text
                    font.bold: true
                    font.pixelSize: 36 * skin.dp
                    color: L.Palette.black
                }
                BU.Label {
                    objectName: "subTitleDisplay"
                    width: parent.width
                    visible: text.length > 0
                    text: hostComponent && hostComponent.subTitleText ? hostComponent.subTitleText : ""
                    font.family: L.Fonts.text
                    font.pixelSize: 26 * skin.dp
                    color: L.Palette.gray2
                }
            }
            Row {
                id: actionArea
                objectName: "topActionAreaContainer"
                anchors.right: parent.right
                anchors.rightMargin: 10 * skin.dp
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10 * skin.dp
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 2 * skin.dp
                color: L.Palette.grayline
            }
        }
        B.LinearThrobber {
            objectName: "busyBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            height: 6 * skin.dp
            color: L.Palette.green
            play: skin.loading
        }
        Item {
            objectName: "content"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.bottom: footerBar.top
            clip: true
            Item {
                objectName: "contentGroup"
                anchors.fill: parent
            }
        }
        // The footer is a bar of its own under a rule, as the header stands over one: the buttons
        // keep clear of the last row of the content, which scrolls and ends at the rule.
        Item {
            id: footerBar
            objectName: "footerBar"
            readonly property bool used: footer.height > 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: used ? footer.height + 2 * 12 * skin.dp : 0
            Rectangle {
                visible: footerBar.used
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 2 * skin.dp
                color: L.Palette.grayline
            }
        }
        Row {
            id: footer
            objectName: "bottomActionAreaContainer"
            anchors.right: parent.right
            anchors.rightMargin: 20 * skin.dp
            anchors.verticalCenter: footerBar.verticalCenter
            anchors.verticalCenterOffset: 1 * skin.dp
            spacing: 20 * skin.dp
        }
    }
    Rectangle {
        objectName: "fog"
        z: -1
        visible: hostComponent ? hostComponent.enableFog && hostComponent.fogRect.width > 0 : false
        x: hostComponent ? hostComponent.fogRect.x : 0
        y: hostComponent ? hostComponent.fogRect.y : 0
        width: hostComponent ? hostComponent.fogRect.width : 0
        height: hostComponent ? hostComponent.fogRect.height : 0
        color: "#000000"
        opacity: 0.3
    }

    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]
}
