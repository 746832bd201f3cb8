import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The picture preview: the picture view carries the card's zoom (its matrix) and position.
L.ImageEditorCard {
    id: card
    readonly property real dp: B.Density.scale
    anchors.fill: parent

    topNavigationAreaContent: [
        BU.Label {
            objectName: "closeButton"
            text: L.MaterialIcon.CLOSE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 50 * card.dp
            color: L.Palette.black
            MouseArea { anchors.fill: parent; anchors.margins: -20 * card.dp; onClicked: card.pressClose() }
        }
    ]

    Item {
        id: stage
        // The card's body, below the header: the space the view is sized from.
        anchors.fill: parent
        clip: true

        Image {
            id: view
            objectName: "pictureView"
            x: card.viewPosition.x + 10
            y: card.viewPosition.y + 20
            width: card.viewSize.width
            height: card.viewSize.height
            source: card.pictureUrl
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            transform: Matrix4x4 { matrix: card.viewMatrix }

            PinchHandler {
                id: pinch
                target: null
                property real lastScale: 1
                onActiveChanged: lastScale = 1
                onActiveScaleChanged: {
                    const f = activeScale / lastScale
                    lastScale = activeScale
                    card.zoomBy(centroid.position, f, f)
                }
            }
            DragHandler {
                target: null
                maximumPointCount: 1
                property vector2d last: Qt.vector2d(0, 0)
                onActiveChanged: last = Qt.vector2d(0, 0)
                onTranslationChanged: {
                    card.panBy(translation.x - last.x, translation.y - last.y)
                    last = translation
                }
            }
        }
    }
}
