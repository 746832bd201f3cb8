import QtQuick
import QtQuick.Window
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// A page of the kit's pieces, for people to look at (scripts/screenshot).
Window {
    id: page
    width: 400
    height: 720
    visible: true
    color: L.Palette.light
    title: "Kit gallery"
    readonly property real dp: B.Density.scale

    Column {
        id: fields
        x: 20 * page.dp
        y: 20 * page.dp
        width: page.width - 40 * page.dp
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
    }
}
