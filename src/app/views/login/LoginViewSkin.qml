import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The login screen on a light ground: logo, the two fields, the sign-in button, auto sign-in, the
// demo account, the language, the privacy link and the version. The tablet keeps the same column
// with wider margins.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    readonly property var host: hostComponent
    readonly property bool tablet: state === "tablet"
    readonly property real margin: (tablet ? 160 : 48) * dp
    implicitWidth: 400
    implicitHeight: 720
    state: hostComponent ? hostComponent.skinState : "phone"
    states: [
        State { name: "phone" },
        State { name: "tablet" }
    ]

    Rectangle {
        anchors.fill: parent
        color: L.Palette.white
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, form.implicitHeight + footer.implicitHeight + 80 * skin.dp)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: form
            x: Math.max(skin.margin, (scroller.width - 720 * skin.dp) / 2)
            width: scroller.width - 2 * x
            y: 80 * skin.dp
            spacing: 28 * skin.dp

            Image {
                objectName: "logoBitmapImage"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180 * skin.dp
                height: width
                sourceSize: Qt.size(width, height)
                source: "qrc:/qt/qml/Ledgerwick/Ui/views/login/assets/LoginLogo.svg"
            }
            BU.Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Ledgerwick"
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 44 * skin.dp
                color: L.Palette.black
            }
            Item { width: 1; height: 12 * skin.dp }

            B.MobileTextInput {
                objectName: "emailInput"
                width: parent.width
                prompt: qsTrId("login_email")
                softKeyboardType: "email"
            }
            B.MobileTextInput {
                objectName: "passInput"
                width: parent.width
                prompt: qsTrId("login_password")
                displayAsPassword: true
                skin: LU.MobileTextInputSkin4 {}
            }
            B.Button {
                objectName: "signInButton"
                width: parent.width
                label: qsTrId("sign_in")
                skin: LU.LoginButtonSkin {}
            }
            B.CheckBox {
                objectName: "autosigninCheckBox"
                label: qsTrId("auto_sign_in")
                skin: LU.CheckBoxSkin {}
                onChange: if (skin.host) skin.host.autosignin = selected
            }
            Item {
                objectName: "demoAccountGroup"
                width: parent.width
                height: 72 * skin.dp
                Rectangle {
                    anchors.fill: parent
                    radius: 6 * skin.dp
                    color: "transparent"
                    border.width: 2 * skin.dp
                    border.color: L.Palette.green
                }
                BU.Label {
                    anchors.centerIn: parent
                    width: parent.width - 32 * skin.dp
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: qsTrId("demo_account")
                    font.family: L.Fonts.text
                    font.pixelSize: 28 * skin.dp
                    color: L.Palette.green
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (skin.host) skin.host.demoAccountGroup_clickHandler()
                }
            }
        }

        Column {
            id: footer
            x: form.x
            width: form.width
            y: scroller.contentHeight - implicitHeight - 32 * skin.dp
            spacing: 20 * skin.dp

            Item {
                objectName: "languageGroup"
                anchors.horizontalCenter: parent.horizontalCenter
                width: languageRow.implicitWidth
                height: Math.max(64 * skin.dp, languageRow.implicitHeight)
                Row {
                    id: languageRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 14 * skin.dp
                    BU.Label {
                        objectName: "globeIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        text: L.AwesomeIcon.GLOBE
                        font.family: L.Fonts.awesomeIcons
                        font.pixelSize: 34 * skin.dp
                        color: L.Palette.gray2
                    }
                    BU.Label {
                        objectName: "languagesLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: skin.host ? skin.host.languagesLabel : ""
                        font.family: L.Fonts.text
                        font.pixelSize: 28 * skin.dp
                        color: L.Palette.black
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (skin.host) skin.host.languageGroup_clickHandler()
                }
            }
            BU.Label {
                objectName: "policyLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("privacy_policy")
                font.family: L.Fonts.text
                font.underline: true
                font.pixelSize: 26 * skin.dp
                color: L.Palette.gray2
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (skin.host) skin.host.policyLabel_clickHandler()
                }
            }
            BU.Label {
                objectName: "appVersionLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("app_version").replace("%1", skin.host ? skin.host.appVersion : "")
                font.family: L.Fonts.text
                font.pixelSize: 24 * skin.dp
                color: L.Palette.gray2
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (skin.host) skin.host.appVersionLabel_clickHandler()
                }
            }
        }
    }

    // The language picker and the privacy statement are built the first time they open.
    Loader {
        id: languagesLoader
        objectName: "languagesCallout"
        // The picker keeps off the window's sides as the form does ("skin" inside it is its own).
        readonly property real edgeMargin: skin.margin
        active: false
        sourceComponent: Component {
            LU.ListCallout {
                objectName: "languagesCallout"
                edgeMargin: languagesLoader.edgeMargin
                labelFunction: function (row) { return row ? row.label : "" }
            }
        }
    }

    Loader {
        objectName: "privacyPolicyView"
        anchors.fill: parent
        active: false
        sourceComponent: Component {
            LU.PrivacyPolicyView {
                objectName: "privacyPolicyView"
            }
        }
    }
}
