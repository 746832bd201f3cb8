import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The drawer's look: the veil, and the panel with the user, the selected location, the options and
// the version. The drawer alone moves the panel and fades the veil.
L.NavigationDrawer {
    id: drawer
    readonly property real dp: B.Density.scale
    menuGroup: panel
    fog: veil
    property bool menuBuilt: false
    onMenuVisibleChange: if (menuVisible) menuBuilt = true

    Rectangle {
        id: veil
        objectName: "fog"
        anchors.fill: parent
        color: "#99000000"
        opacity: 0
        MouseArea {
            anchors.fill: parent
            onPressed: drawer.fogPressed()
        }
    }

    Rectangle {
        id: panel
        objectName: "menuGroup"
        width: Math.min(drawer.width - 110 * drawer.dp, 620 * drawer.dp)
        height: drawer.height
        color: L.Palette.white
        // Presses on the panel stay off the veil.
        MouseArea { anchors.fill: parent }

        // What the panel holds is built the first time it slides in: until then (the whole login
        // screen) nobody sees the user, the location, the rows or the version, and the rows alone
        // were a third of the first screen's objects.
        Loader {
            anchors.fill: parent
            active: drawer.menuBuilt
            sourceComponent: Component {
                Item {
                    Column {
                        id: head
                        width: parent.width
                        Rectangle {
                            objectName: "profileGroup"
                            width: parent.width
                            height: 230 * drawer.dp
                            color: L.Palette.black2
                            LU.ProfileImage {
                                objectName: "profileImage"
                                x: 30 * drawer.dp
                                y: 30 * drawer.dp
                            }
                            Column {
                                x: 30 * drawer.dp
                                y: 130 * drawer.dp
                                width: parent.width - 60 * drawer.dp
                                BU.Label {
                                    objectName: "nameLabel"
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: drawer.userName
                                    font.family: L.Fonts.text
                                    font.bold: true
                                    font.pixelSize: 30 * drawer.dp
                                    color: L.Palette.white
                                }
                                BU.Label {
                                    objectName: "emailLabel"
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: drawer.userEmail
                                    font.family: L.Fonts.text
                                    font.pixelSize: 26 * drawer.dp
                                    color: L.Palette.light
                                }
                            }
                        }
                        Item {
                            objectName: "currentLocationGroup"
                            width: parent.width
                            height: 120 * drawer.dp
                            BU.Label {
                                id: pin
                                x: 30 * drawer.dp
                                anchors.verticalCenter: parent.verticalCenter
                                text: L.MaterialIcon.MAP_MARKER
                                font.family: L.Fonts.materialIcons
                                font.pixelSize: 44 * drawer.dp
                                color: L.Palette.gray2
                            }
                            Column {
                                anchors.left: pin.right
                                anchors.leftMargin: 24 * drawer.dp
                                anchors.right: parent.right
                                anchors.rightMargin: 30 * drawer.dp
                                anchors.verticalCenter: parent.verticalCenter
                                BU.Label {
                                    objectName: "currentLocationName"
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: drawer.currentLocationName
                                    font.family: L.Fonts.text
                                    font.bold: true
                                    font.pixelSize: 28 * drawer.dp
                                    color: L.Palette.black
                                }
                                BU.Label {
                                    objectName: "currentLocationAccount"
                                    width: parent.width
                                    visible: text !== ""
                                    elide: Text.ElideRight
                                    text: drawer.currentLocationAccount
                                    font.family: L.Fonts.text
                                    font.pixelSize: 24 * drawer.dp
                                    color: L.Palette.gray2
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: drawer.locationPressed()
                            }
                        }
                    }

                    ListView {
                        id: list
                        objectName: "menuList"
                        anchors.top: head.bottom
                        anchors.bottom: version.top
                        width: parent.width
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: drawer.menuList
                        delegate: Item {
                            id: row
                            required property var entry
                            required property int index
                            width: ListView.view.width
                            height: loader.item ? loader.item.height : 0
                            Rectangle {
                                anchors.fill: parent
                                visible: tap.pressed
                                color: L.Palette.light
                            }
                            Loader {
                                id: loader
                                width: parent.width
                                source: drawer.rendererFor(row.entry)
                                Binding {
                                    target: loader.item
                                    property: "rowData"
                                    value: row.entry
                                    when: loader.item !== null
                                }
                            }
                            MouseArea {
                                id: tap
                                anchors.fill: parent
                                onClicked: drawer.choose(row.index)
                            }
                        }
                    }

                    BU.Label {
                        id: version
                        objectName: "appVersionLabel"
                        anchors.bottom: parent.bottom
                        x: 30 * drawer.dp
                        height: 70 * drawer.dp
                        verticalAlignment: Text.AlignVCenter
                        text: qsTrId("app_version").replace("%1", drawer.appVersion)
                        font.family: L.Fonts.text
                        font.pixelSize: 22 * drawer.dp
                        color: L.Palette.gray2
                        MouseArea {
                            anchors.fill: parent
                            onClicked: drawer.versionPressed(version)
                        }
                    }
                }
            }
        }
    }
}
