import QtQuick
import Brenlo as B
import Ledgerwick as L

// The beveled back button, 140 x 62 unless the host is sized: the app's up and down pictures behind
// a plain label of size 28 without a shadow. The picture is drawn at the button's own size: a
// border image cuts its vector picture at fixed picture pixels, which breaks the arrow on screens
// whose pixel ratio is not 1.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    implicitWidth: 140 * dp
    implicitHeight: 62 * dp
    state: hostComponent ? hostComponent.skinState : "up"

    Image {
        id: border
        objectName: "border"
        anchors.fill: parent
        source: "qrc:/qt/qml/Ledgerwick/Ui/skins/assets/BeveledBackButton_up.svg"
        sourceSize: Qt.size(Math.max(1, Math.ceil(width)), Math.max(1, Math.ceil(height)))
        fillMode: Image.Stretch
        smooth: true
    }
    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.fill: parent
        leftPadding: 30 * skin.dp
        rightPadding: 10 * skin.dp
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
        style: Text.Normal
        text: skin.hostComponent ? skin.hostComponent.label : ""
        font.family: L.Fonts.text
        font.pixelSize: 28 * skin.dp
        font.weight: Font.Normal
        color: L.Palette.white
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: border; source: "qrc:/qt/qml/Ledgerwick/Ui/skins/assets/BeveledBackButton_down.svg" }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
