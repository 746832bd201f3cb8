import QtQuick
import Brenlo as B
import Ledgerwick as L

// The location summary: the card stack in a vertical scroller; the host puts the cards into
// `stack` in their order.
L.LocationMenuView {
    id: view
    objectName: "locationMenuView"
    readonly property real dp: B.Density.scale
    content: stack

    Rectangle {
        anchors.fill: parent
        color: "#f2f2f2"
    }
    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: stack.implicitHeight + 40 * view.dp
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: stack
            objectName: "content"
            x: 20 * view.dp
            y: 20 * view.dp
            width: scroller.width - 40 * view.dp
            spacing: 20 * view.dp
            // Cards take the stack's width.
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i)
                    children[i].width = Qt.binding(() => stack.width)
            }
        }
    }
}
