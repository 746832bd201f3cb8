import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The location's contact card: the record's rows, the link control and the linked contacts.
L.LocationInfoGroup {
    id: group
    readonly property real dp: B.Density.scale
    readonly property var glyphs: ({ phone: L.MaterialIcon.PHONE, email: L.MaterialIcon.EMAIL,
                                     address: L.MaterialIcon.MAP_MARKER, person: L.MaterialIcon.ACCOUNT })
    implicitHeight: 110 * dp + body.implicitHeight + 20 * dp

    Column {
        id: body
        width: group.width
        Column {
            id: infoGroup
            objectName: "infoGroup"
            width: parent.width
            Repeater {
                model: group.infoRows
                Item {
                    required property var modelData
                    objectName: modelData.kind + "Group"
                    width: infoGroup.width
                    height: Math.max(90 * group.dp, value.implicitHeight + 30 * group.dp)
                    BU.Label {
                        x: 24 * group.dp
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: L.Fonts.materialIcons
                        font.pixelSize: 40 * group.dp
                        color: L.Palette.green
                        text: group.glyphs[modelData.kind] || ""
                    }
                    Text {
                        id: value
                        x: 90 * group.dp
                        width: parent.width - x - 24 * group.dp
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        font.family: L.Fonts.text
                        font.pixelSize: 28 * group.dp
                        color: modelData.kind === "phone" || modelData.kind === "email" ? L.Palette.green : L.Palette.black
                        text: modelData.text
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        x: 90 * group.dp
                        width: parent.width - x
                        height: 1
                        color: L.Palette.grayline
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: modelData.kind !== "person"
                        onClicked: group.pressRow(modelData.kind)
                    }
                }
            }
        }
        Item {
            objectName: "linkContactGroup"
            width: parent.width
            height: Math.max(110 * group.dp, linkTexts.implicitHeight + 30 * group.dp)
            BU.Label {
                x: 24 * group.dp
                anchors.verticalCenter: parent.verticalCenter
                font.family: L.Fonts.materialIcons
                font.pixelSize: 40 * group.dp
                color: L.Palette.green
                text: L.MaterialIcon.LINK
            }
            Column {
                id: linkTexts
                x: 90 * group.dp
                width: parent.width - x - 24 * group.dp
                anchors.verticalCenter: parent.verticalCenter
                BU.Label {
                    objectName: "linkContactLabel"
                    width: parent.width
                    font.family: L.Fonts.text
                    font.bold: true
                    font.pixelSize: 28 * group.dp
                    color: L.Palette.green
                    text: L.ReportTexts.text("link_contact")
                }
                Text {
                    objectName: "linkContactMessage"
                    width: parent.width
                    wrapMode: Text.Wrap
                    font.family: L.Fonts.text
                    font.pixelSize: 22 * group.dp
                    color: L.Palette.gray
                    text: L.ReportTexts.text("link_contact_message")
                }
            }
            MouseArea { anchors.fill: parent; onClicked: group.linkContact() }
        }
        Column {
            id: linkedContactsList
            objectName: "linkedContactsList"
            width: parent.width
            height: group.linkedContactsHeight * group.dp
            clip: true
            Repeater {
                model: group.linkedContacts
                Item {
                    id: contactRow
                    required property var modelData
                    required property int index
                    readonly property string picture: group.linkedContactIconFunction(modelData)
                    width: linkedContactsList.width
                    height: 104 * group.dp
                    Rectangle {
                        id: icon
                        x: 24 * group.dp
                        anchors.verticalCenter: parent.verticalCenter
                        width: 72 * group.dp
                        height: width
                        radius: width / 2
                        color: L.Palette.light
                        BU.Label {
                            anchors.centerIn: parent
                            visible: contactRow.picture === ""
                            font.family: L.Fonts.materialIcons
                            font.pixelSize: 48 * group.dp
                            color: L.Palette.gray2
                            text: L.MaterialIcon.ACCOUNT
                        }
                        Image {
                            anchors.fill: parent
                            visible: contactRow.picture !== ""
                            sourceSize.width: width
                            sourceSize.height: height
                            source: contactRow.picture
                        }
                    }
                    Column {
                        x: icon.x + icon.width + 24 * group.dp
                        width: parent.width - x - 24 * group.dp
                        anchors.verticalCenter: parent.verticalCenter
                        BU.Label {
                            width: parent.width
                            font.family: L.Fonts.text
                            font.pixelSize: 28 * group.dp
                            color: L.Palette.black
                            text: group.linkedContactLabelFunction(contactRow.modelData)
                        }
                        BU.Label {
                            width: parent.width
                            font.family: L.Fonts.text
                            font.pixelSize: 22 * group.dp
                            color: L.Palette.gray
                            text: group.linkedContactMessageFunction(contactRow.modelData)
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: group.pressLinkedContact(contactRow.index) }
                }
            }
        }
    }

    // The desktop's address book: its picker, shown over the window while it is open.
    LU.ContactPickerStandIn {
        contacts: group.contactsStandIn
    }
}
