import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The badge: a round fill with the account glyph, the picture (when there is one) on top.
L.ProfileImage {
    id: badge
    readonly property real dp: B.Density.scale

    Rectangle {
        objectName: "badge"
        anchors.fill: parent
        radius: width / 2
        color: L.Palette.gray2
    }
    Item {
        id: mask0
        objectName: "mask0"
        anchors.fill: parent
    }
    Item {
        id: mask1
        objectName: "mask1"
        anchors.fill: parent
    }
    BU.Label {
        objectName: "label"
        anchors.centerIn: parent
        visible: picture.status !== Image.Ready
        text: L.MaterialIcon.ACCOUNT
        font.family: L.Fonts.materialIcons
        font.pixelSize: 50 * badge.dp
        color: L.Palette.white
    }
    Image {
        id: picture
        objectName: "picture"
        // the square inside the circle, so the round badge frames it
        anchors.centerIn: parent
        width: parent.width * 0.7071
        height: width
        fillMode: Image.PreserveAspectCrop
        source: badge.image ? badge.image : ""
        asynchronous: true
    }
    Component.onCompleted: {
        if (!badge.mask0)
            badge.mask0 = mask0
        if (!badge.mask1)
            badge.mask1 = mask1
    }
}
