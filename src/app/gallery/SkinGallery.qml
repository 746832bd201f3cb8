import QtQuick
import QtQuick.Window
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// Every button, check box, radio button and list skin of the app, for people to look at
// (scripts/screenshot out.png qrc:/qt/qml/Ledgerwick/Ui/SkinGallery.qml).
Window {
    id: page
    width: 400
    height: 720
    visible: true
    color: L.Palette.light
    title: "Skin gallery"
    readonly property real dp: B.Density.scale

    component Caption: BU.Label {
        font.family: L.Fonts.text
        font.bold: true
        font.pixelSize: 24 * page.dp
        color: L.Palette.gray2
    }

    Column {
        x: 16 * page.dp
        y: 16 * page.dp
        width: page.width - 32 * page.dp
        spacing: 10 * page.dp

        Caption { text: "Buttons" }
        Grid {
            columns: 2
            columnSpacing: 16 * page.dp
            rowSpacing: 10 * page.dp
            B.Button { label: "Text"; width: 360 * page.dp; skin: LU.TextButtonSkin {} }
            B.Button { label: "Emphasized"; width: 360 * page.dp; skin: LU.TextButtonEmphasizedSkin {} }
            B.Button { label: "Contained"; width: 360 * page.dp; skin: LU.ContainedEmphasizedButtonSkin {} }
            B.Button { label: "Sign in"; width: 360 * page.dp; skin: LU.LoginButtonSkin {} }
            Rectangle {
                width: 360 * page.dp
                height: 80 * page.dp
                color: L.Palette.black
                Row {
                    B.Button { label: L.MaterialIcon.ARROW_LEFT; skin: LU.ActionBackButtonSkin { fontFamily: L.Fonts.materialIcons; fontSize: 44 } }
                    B.Button { label: "Action"; skin: LU.ActionButtonSkin {} }
                    B.Button { label: L.MaterialIcon.REFRESH; skin: LU.ActionButtonSkin { fontFamily: L.Fonts.materialIcons; fontSize: 44 } }
                }
            }
            Rectangle {
                width: 360 * page.dp
                height: 80 * page.dp
                color: L.Palette.white
                Row {
                    B.Button { label: "White action"; skin: LU.ActionButtonSkinWhite {} }
                    B.Button { label: "Off"; enabled: false; skin: LU.ActionButtonSkinWhite {} }
                }
            }
            Row {
                spacing: 16 * page.dp
                B.Button { label: "Back"; skin: LU.BeveledBackButtonCuttedSkin {} }
                B.Button { label: "Back"; enabled: false; skin: LU.BeveledBackButtonCuttedSkin {} }
            }
            Rectangle {
                width: 360 * page.dp
                height: 80 * page.dp
                color: L.Palette.white
                Row {
                    B.Button { label: "Item"; skin: LU.ColumnHeaderButtonSkin { secondLabel: L.MaterialIcon.MENU_DOWN } }
                    B.Button { label: "Price"; skin: LU.ColumnHeaderButtonSkin {} }
                    B.Button { label: "Qty"; skin: LU.ColumnHeaderButtonSkin {} }
                }
            }
            B.Button { label: "Text"; enabled: false; width: 360 * page.dp; skin: LU.TextButtonSkin {} }
            B.Button { label: "Emphasized"; enabled: false; width: 360 * page.dp; skin: LU.TextButtonEmphasizedSkin {} }
            B.Button { label: "Contained"; enabled: false; width: 360 * page.dp; skin: LU.ContainedEmphasizedButtonSkin {} }
            B.Button { label: "Sign in"; enabled: false; width: 360 * page.dp; skin: LU.LoginButtonSkin {} }
        }

        Caption { text: "Check boxes and radio buttons" }
        Grid {
            columns: 2
            columnSpacing: 16 * page.dp
            rowSpacing: 4 * page.dp
            B.CheckBox { label: "Print shelf tags"; skin: LU.CheckBoxSkin {} }
            B.RadioButton { label: "Month to date"; groupName: "period"; skin: LU.RadioButtonSkin {} }
            B.CheckBox { label: "Include taxes"; selected: true; skin: LU.CheckBoxSkin {} }
            B.RadioButton { label: "Year to date"; groupName: "period"; selected: true; skin: LU.RadioButtonSkin {} }
            B.CheckBox { label: "Disabled"; enabled: false; skin: LU.CheckBoxSkin {} }
            B.RadioButton { label: "Disabled"; groupName: "other"; enabled: false; skin: LU.RadioButtonSkin {} }
            B.CheckBox { label: "Disabled, on"; enabled: false; selected: true; skin: LU.CheckBoxSkin {} }
            B.RadioButton { label: "Disabled, on"; groupName: "other"; enabled: false; selected: true; skin: LU.RadioButtonSkin {} }
        }

        Caption { text: "Lists" }
        Row {
            spacing: 16 * page.dp
            Item {
                id: plainList
                width: 360 * page.dp
                height: 240 * page.dp
                property var model: ["Regular 87", "Midgrade 89", "Premium 93", "Diesel"]
                property int selectedIndex: 2
                LU.ListSkin { anchors.fill: parent; hostComponent: plainList }
            }
            Item {
                id: borderedList
                width: 360 * page.dp
                height: 240 * page.dp
                property var model: [{ label: "Store 101 - Main St" }, { label: "Store 102 - Airport" },
                                     { label: "Store 103 - Harbor" }, { label: "Store 104 - Mill Rd" }]
                property int selectedIndex: 0
                LU.ListSkin {
                    anchors.fill: parent
                    hostComponent: borderedList
                    borderVisible: true
                    selectionColor: L.Palette.green
                    selectedItemTextColor: L.Palette.white
                }
            }
        }
        Item {
            width: 736 * page.dp
            height: 88 * page.dp
            LU.GroupHeaderBackground {}
            BU.Label {
                x: 20 * page.dp
                height: 88 * page.dp
                text: "Group header"
                font.family: L.Fonts.text
                font.pixelSize: 28 * page.dp
                color: L.Palette.black
            }
        }
    }
}
