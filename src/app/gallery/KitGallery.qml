import QtQuick
import QtQuick.Window
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// A page of the kit's pieces, for people to look at (scripts/screenshot).
Window {
    id: page
    width: 1200
    height: 720
    visible: true
    color: L.Palette.light
    title: "Kit gallery"
    readonly property real dp: B.Density.scale

    L.ActionBar {
        id: bar
        width: 400
        title: "Location summary"
        isBusy: true
        navigationContent: [
            BU.Label {
                text: L.MaterialIcon.MENU
                font.family: L.Fonts.materialIcons
                font.pixelSize: 50 * page.dp
                color: L.Palette.white
            }
        ]
        actionContent: [
            BU.Label {
                text: L.MaterialIcon.REFRESH
                font.family: L.Fonts.materialIcons
                font.pixelSize: 50 * page.dp
                color: L.Palette.white
            }
        ]
    }

    Column {
        id: fields
        x: 20 * page.dp
        y: bar.height + 20 * page.dp
        width: 400 - 40 * page.dp
        spacing: 16 * page.dp

        BU.Label {
            text: "Text fields"
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 30 * page.dp
            color: L.Palette.black
        }
        B.MobileTextInput {
            width: parent.width
            prompt: "Email"
            text: "manager@store.example"
        }
        B.MobileTextInput {
            width: parent.width
            prompt: "Empty field"
        }
        B.MobileTextInput {
            width: parent.width
            prompt: "Password"
            text: "secret"
            displayAsPassword: true
            skin: LU.MobileTextInputSkin4 {}
        }
        B.MobileTextInput {
            width: parent.width
            prompt: "Search"
            skin: LU.MobileTextInputSkin3 {}
        }
        B.MobileTextInput {
            width: parent.width
            text: "Disabled"
            enabled: false
            skin: LU.MobileTextInputSkin3 {}
        }
        B.MobileTextInput {
            text: "Dark field"
            skin: LU.DarkTextInputSkin {}
        }
        L.TransparentMobileTextInput {
            width: parent.width
            prompt: "1,250.00"
        }
        Row {
            spacing: 10 * page.dp
            Repeater {
                model: [L.MaterialIcon.MENU, L.MaterialIcon.SEARCH, L.MaterialIcon.CASH_REGISTER,
                        L.MaterialIcon.CHART_AREASPLINE_VARIANT, L.MaterialIcon.ACCOUNT_CIRCLE_OUTLINE,
                        L.MaterialIcon.FILE_DOCUMENT_BOX_PLUS]
                BU.Label {
                    required property string modelData
                    text: modelData
                    font.family: L.Fonts.materialIcons
                    font.pixelSize: 48 * page.dp
                    color: L.Palette.black
                }
            }
            Repeater {
                model: [L.AwesomeIcon.PLUS, L.AwesomeIcon.CALENDAR, L.AwesomeIcon.GLOBE]
                BU.Label {
                    required property string modelData
                    text: modelData
                    font.family: L.Fonts.awesomeIcons
                    font.pixelSize: 48 * page.dp
                    color: L.Palette.red
                }
            }
        }

        B.HRule {}
        Row {
            spacing: 20 * page.dp
            LU.ProfileImage {}
            L.InteractionGroup {
                id: row
                width: 400 - 80 * page.dp - 100 * page.dp
                height: 80 * page.dp
                BU.Label {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 20 * page.dp
                    text: "Menu row (press me)"
                    font.family: L.Fonts.text
                    font.pixelSize: 30 * page.dp
                    color: L.Palette.black
                }
            }
        }
        B.HRule { color: L.Palette.red }
        Row {
            spacing: 30 * page.dp
            BU.Throbber { size: 80 * page.dp; play: true }
            Rectangle {
                width: 160 * page.dp
                height: 80 * page.dp
                radius: 8 * page.dp
                color: L.Palette.green
                B.Fade { id: fade; anchors.fill: parent; radius: 8 * page.dp; fadeAlpha: 0.4 }
                Component.onCompleted: fade.fade()
            }
        }
    }

    LU.Card {
        x: 420
        y: 20
        width: 360
        height: 500
        titleText: "Shift report"
        subTitleText: "Register 2 · 6:00 AM – 2:00 PM"
        isLoading: true
        topNavigationAreaContent: [
            BU.Label {
                text: L.MaterialIcon.CLOSE
                font.family: L.Fonts.materialIcons
                font.pixelSize: 50 * page.dp
                color: L.Palette.black
            }
        ]
        topActionAreaContent: [
            BU.Label {
                text: L.MaterialIcon.SHARE
                font.family: L.Fonts.materialIcons
                font.pixelSize: 50 * page.dp
                color: L.Palette.black
            }
        ]
        bottomActionAreaContent: [
            BU.Label {
                text: "REJECT"
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 30 * page.dp
                color: L.Palette.red
            },
            BU.Label {
                text: "ACCEPT"
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 30 * page.dp
                color: L.Palette.green
            }
        ]
        Column {
            x: 20 * page.dp
            y: 20 * page.dp
            spacing: 10 * page.dp
            Repeater {
                model: ["Gross sales  $4,812.20", "Fuel sales  $3,104.55", "Over/short  ($2.15)"]
                BU.Label {
                    required property string modelData
                    text: modelData
                    font.family: L.Fonts.text
                    font.pixelSize: 30 * page.dp
                    color: L.Palette.black2
                }
            }
        }
    }

    Rectangle {
        // the busy overlay, shown in a frame of its own (opened, it covers the whole application)
        x: 800
        y: 20
        width: 380
        height: 500
        color: L.Palette.white
        border.color: L.Palette.grayline
        BU.Label {
            x: 20
            y: 20
            text: "Store KPIs"
            font.family: L.Fonts.text
            font.pixelSize: 36 * page.dp
            color: L.Palette.black
        }
        L.BusyLabelPopUp {
            anchors.fill: parent
            visible: true
            status: "Loading store figures…"
        }
    }
}
