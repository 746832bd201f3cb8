import QtQuick
import Brenlo as B

// The pager: one item per page, pages side by side; only the pages in view have renderers.
B.Skin {
    id: skin
    readonly property var host: hostComponent

    implicitWidth: 600 * B.Density.scale
    implicitHeight: 300 * B.Density.scale
    state: host ? host.skinState : "normal"
    states: [State { name: "normal" }, State { name: "disabled" }]

    ListView {
        id: pages
        objectName: "dataGroup"
        anchors.fill: parent
        clip: true
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        spacing: 0
        snapMode: !skin.host || skin.host.pageScrolling ? ListView.SnapOneItem : ListView.NoSnap
        interactive: !skin.host || (skin.host.pagesInteractive && skin.host.horizontalScrollEnabled)
        model: skin.host ? skin.host.model : null
        delegate: Loader {
            id: page
            property var rowData: model.item
            property int rowIndex: index
            width: pages.width
            height: pages.height
            sourceComponent: skin.host && skin.host.itemRenderer ? skin.host.itemRenderer : defaultRenderer
            function sync() {
                if (!item)
                    return
                if ("rowData" in item)
                    item.rowData = rowData
                if ("itemIndex" in item)
                    item.itemIndex = rowIndex
                if ("selected" in item)
                    item.selected = skin.host ? skin.host.selectedIndex === rowIndex : false
            }
            onLoaded: sync()
            onRowDataChanged: sync()
            Connections {
                target: skin.host
                function onSelectedIndexChange() { page.sync() }
            }
            Component.onCompleted: if (skin.host) skin.host.rendererAdded(page)
            Component.onDestruction: if (skin.host) skin.host.rendererRemoved(page)
        }
    }
    Component {
        id: defaultRenderer
        DefaultItemRenderer {}
    }
}
