import QtQuick
import Brenlo as B

// The touch list: the empty-list prompt while there are no rows, else the rows.
B.Skin {
    id: skin
    readonly property real dp: B.Density.scale
    readonly property var host: hostComponent

    implicitWidth: 600 * dp
    implicitHeight: 400 * dp
    state: host ? host.skinState : "normal"
    states: [State { name: "normal" }, State { name: "disabled" }]

    Label {
        id: emptyLabel
        objectName: "emptyListLabel"
        width: parent.width
        height: visible ? 80 * skin.dp : 0
        horizontalAlignment: Text.AlignHCenter
        visible: skin.host ? skin.host.showsEmptyPrompt : true
        text: skin.host ? skin.host.emptyPrompt : ""
        font.pixelSize: 28 * skin.dp
        color: "#888888"
    }
    ListView {
        id: rows
        objectName: "dataGroup"
        y: emptyLabel.height
        width: parent.width
        height: parent.height - y
        clip: true
        model: skin.host ? skin.host.model : null
        delegate: Loader {
            id: row
            property var rowData: model.item
            property int rowIndex: index
            width: ListView.view ? ListView.view.width : 0
            sourceComponent: skin.host && skin.host.itemRenderer ? skin.host.itemRenderer : defaultRenderer
            function sync() {
                if (!item)
                    return
                if ("rowData" in item)
                    item.rowData = rowData
                if ("itemIndex" in item)
                    item.itemIndex = rowIndex
            }
            onLoaded: sync()
            onRowDataChanged: sync()
            Component.onCompleted: if (skin.host) skin.host.rendererAdded(row)
            Component.onDestruction: if (skin.host) skin.host.rendererRemoved(row)
        }
    }
    Component {
        id: defaultRenderer
        DefaultItemRenderer {}
    }
}
