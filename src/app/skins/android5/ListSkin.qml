import QtQuick
import Brenlo as B
import Ledgerwick as L

// A list's skin drawn in code: background, optional hairline outline, and rows of LabelItemRenderer
// (or the list's own renderer) stacked full width without gaps.
L.ListSkin {
    id: skin
    readonly property real dp: B.Density.scale
    readonly property real inset: borderInset * dp
    readonly property var host: hostComponent
    implicitWidth: 112 * dp
    implicitHeight: Math.max(dataGroup.contentHeight, defaultRowHeight) + 2 * inset
    readonly property real defaultRowHeight: 60 * dp
    contentBackgroundColor: L.Palette.white
    borderColor: L.Palette.grayline
    // Row styles.
    property color rowTextColor: L.Palette.black
    property var selectedItemTextColor: undefined
    property color selectionColor: L.Palette.grayline

    Rectangle {
        objectName: "background"
        x: skin.inset
        y: skin.inset
        width: skin.width - 2 * skin.inset
        height: skin.height - 2 * skin.inset
        color: skin.contentBackgroundColor
        opacity: skin.contentBackgroundAlpha
    }
    Rectangle {
        // A 0.5 line centred on the rectangle (0, 0, w - 1, h - 1).
        objectName: "border"
        visible: skin.borderVisible
        x: -0.25 * skin.dp
        y: -0.25 * skin.dp
        width: skin.width - 0.5 * skin.dp
        height: skin.height - 0.5 * skin.dp
        color: "transparent"
        border.width: 0.5 * skin.dp
        border.color: skin.borderColor
        opacity: skin.borderAlpha
    }
    Item {
        id: scroller
        objectName: "scroller"
        x: 0
        y: 0
        width: skin.width
        height: skin.height

        ListView {
            id: dataGroup
            objectName: "dataGroup"
            anchors.fill: parent
            anchors.margins: skin.inset
            clip: true
            spacing: 0
            boundsBehavior: Flickable.StopAtBounds
            model: skin.host && skin.host.model !== undefined ? skin.host.model : null
            delegate: skin.host && skin.host.itemRenderer ? skin.host.itemRenderer : labelRow
        }
    }
    Component {
        id: labelRow
        LabelItemRenderer {
            width: ListView.view ? ListView.view.width : implicitWidth
            itemIndex: index
            item: skin.host && skin.host.getItemAt ? skin.host.getItemAt(index)
                                                   : (typeof modelData !== "undefined" ? modelData : undefined)
            label: skin.host && skin.host.itemToLabel ? skin.host.itemToLabel(item)
                   : (typeof item === "string" ? item : (item && item.label !== undefined ? String(item.label) : ""))
            color: skin.rowTextColor
            selectedItemTextColor: skin.selectedItemTextColor
            selectionColor: skin.selectionColor
            selected: skin.host && skin.host.selectedIndex !== undefined && skin.host.selectedIndex === index
            onMouseDown: {
                if (!skin.host)
                    return;
                if (skin.host.pressRow)
                    skin.host.pressRow(index);
                else if (skin.host.selectedIndex !== undefined)
                    skin.host.selectedIndex = index;
            }
        }
    }
    onHostChanged: {
        if (host && host.dataGroup !== undefined)
            host.dataGroup = dataGroup;
    }
}
