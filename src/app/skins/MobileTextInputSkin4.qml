import QtQuick

// The floating-prompt field with the password visibility toggle.
MobileTextInputSkin2 {
    id: skin
    fieldRightMargin: 64 * dp

    TextInputPasswordButtonSkin {
        objectName: "displayAsPasswordBtn"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4 * skin.dp
        visible: false
    }
}
