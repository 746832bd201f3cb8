import QtQuick
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The paged pull-to-refresh list: a group above the first row while it is pulled down, and a
// refreshing bar above the rows while the screen reloads.
B.Skin {
    id: skin
    readonly property var host: hostComponent
    readonly property real dp: B.Density.scale
    /** Shown in the pull states; a scroll into the rows hides it until the next state change. */
    property bool pullShown: false

    implicitWidth: 600 * dp
    implicitHeight: 800 * dp
    state: host ? host.skinState : "normal"
    states: [
        State { name: "normal" },
        State { name: "disabled" },
        State { name: "releaseToRefresh" },
        State { name: "pullToRefresh" },
        State {
            name: "refreshing"
            PropertyChanges { target: rows; y: 60 * skin.dp }
            PropertyChanges { target: refreshingGroup; visible: true }
        }
    ]
    onStateChanged: pullShown = state === "pullToRefresh" || state === "releaseToRefresh"

    Item {
        id: maskGroup
        objectName: "maskGroup"
        anchors.fill: parent
        clip: true

        ListView {
            id: rows
            objectName: "dataGroup"
            y: 0
            width: parent.width
            height: parent.height - y
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: skin.host ? skin.host.model : null
            // Rows scrolled out are reused for the rows scrolled in, not made again.
            reuseItems: true
            delegate: LU.ListRowLoader {
                width: rows.width
                list: skin.host
                rowData: model.item
                rowIndex: index
                rowCount: rows.count
            }
            onContentYChanged: if (contentY - originY > 0) skin.pullShown = false
        }

        Item {
            id: refreshingGroup
            objectName: "refreshingGroup"
            visible: false
            width: parent.width
            height: 60 * skin.dp
            // Turns while the reload runs; it stops when the group hides.
            BU.Throbber {
                objectName: "refreshingThrobber"
                anchors.centerIn: parent
                width: size
                height: size
                size: 44 * skin.dp
                play: refreshingGroup.visible
            }
        }

        Item {
            id: pullDownGroup
            objectName: "pullDownGroup"
            width: parent.width
            height: 50 * skin.dp
            // Its lower edge touches the first row.
            y: rows.y - (rows.contentY - rows.originY) - height
            visible: skin.pullShown
            BU.Label {
                objectName: "pullDownLabel"
                anchors.centerIn: parent
                font.family: L.Fonts.text
                font.pixelSize: 26 * skin.dp
                color: L.Palette.gray
                text: skin.state === "releaseToRefresh" ? qsTr("Release to refresh") : qsTr("Pull down to refresh")
            }
        }

        // Where dragged rows would land; the list places and shows it.
        Rectangle {
            objectName: "dropIndicator"
            visible: false
            width: parent.width
            height: Math.max(2, 4 * skin.dp)
            color: L.Palette.black2
        }
    }
    Item {
        objectName: "overlayGroup"
        anchors.fill: parent
    }
}
