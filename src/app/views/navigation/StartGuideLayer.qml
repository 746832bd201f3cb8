import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L

// The start guide: a dark veil, the three hints and the shadow that moves onto the hint shown,
// the close button on top.
L.StartGuideLayer {
    id: guide
    readonly property real dp: B.Density.scale
    leftSwipeFrame: leftFrame
    rightSwipeFrame: rightFrame
    bottomBarFrame: bottomFrame
    shadow: spot

    component Hint: Column {
        property string glyph
        property string text
        width: guide.width - 160 * guide.dp
        spacing: 16 * guide.dp
        BU.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.glyph
            font.family: L.Fonts.materialIcons
            font.pixelSize: 90 * guide.dp
            color: L.Palette.white
        }
        BU.Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 100
            elide: Text.ElideNone
            text: parent.text
            font.family: L.Fonts.text
            font.pixelSize: guide.frameLabelSize * guide.dp
            color: L.Palette.white
        }
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: "#d9202124"
        MouseArea { anchors.fill: parent } // the app behind stays untouched
    }
    Rectangle {
        id: spot
        objectName: "shadow"
        width: 220 * guide.dp
        height: width
        radius: width / 2
        color: "#40ffffff"
        border.color: "#80ffffff"
        border.width: 4 * guide.dp
    }
    Hint {
        id: leftFrame
        objectName: "leftSwipeFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.22
        glyph: L.MaterialIcon.GESTURE_SWIPE_RIGHT
        text: qsTrId("guide_left_swipe")
    }
    Hint {
        id: rightFrame
        objectName: "rightSwipeFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.42
        glyph: L.MaterialIcon.GESTURE_SWIPE_LEFT
        text: qsTrId("guide_right_swipe")
    }
    Hint {
        id: bottomFrame
        objectName: "bottomBarFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 60 * guide.dp
        glyph: L.MaterialIcon.GESTURE_SWIPE_UP
        text: qsTrId("guide_bottom_bar")
    }
    BU.Label {
        objectName: "closeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 30 * guide.dp
        text: L.MaterialIcon.CLOSE
        font.family: L.Fonts.materialIcons
        font.pixelSize: 56 * guide.dp
        color: L.Palette.white
        MouseArea { anchors.fill: parent; anchors.margins: -20 * guide.dp; onClicked: guide.closePressed() }
    }
}
