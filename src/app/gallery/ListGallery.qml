import QtQuick
import QtQuick.Window
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The paged list, a pick-one callout and the date/time picker, for people to look at
// (scripts/screenshot).
Window {
    id: page
    width: 400
    height: 720
    visible: true
    color: L.Palette.light
    title: "List gallery"
    readonly property real dp: B.Density.scale

    function figure(n) {
        const s = Math.abs(n).toLocaleString(Qt.locale("en_US"), "f", 0)
        return n < 0 ? "(" + s + ")" : s
    }
    function makeRows(pageNumber, count) {
        const rows = []
        for (let i = 0; i < count; ++i) {
            const n = (pageNumber - 1) * service.itemsPerPage + i + 1
            const sales = ((n * 7919) % 5000) - 1500
            rows.push({ name: "Store " + n, sales: figure(sales), lastYear: figure(sales + 420), margin: (n % 9) + "." + (n % 7) + "%" })
        }
        return rows
    }

    L.PagedListService {
        id: service
        itemsPerPage: 15
        // Three pages, the last one short, then the end.
        onPageRequested: (pageNumber) => provider.applyPage(pageNumber <= 2 ? page.makeRows(pageNumber, 15)
                                                          : pageNumber === 3 ? page.makeRows(3, 6) : [])
    }
    L.InfiniteListProvider {
        id: provider
        service: service
    }

    BU.Label {
        id: title
        x: 20 * page.dp
        y: 12 * page.dp
        text: "Paged list"
        font.family: L.Fonts.text
        font.bold: true
        font.pixelSize: 30 * page.dp
        color: L.Palette.black
    }
    LU.MobileList {
        id: list
        y: title.y + title.height + 8 * page.dp
        width: page.width
        height: 420 * page.dp
        dataProvider: provider
        itemRendererFunction: (row) => row && row.name === undefined ? loadingRow : reportRow
        onOverscroll: provider.loadNextPage()
        onRefresh: {
            isRefreshing = true
            provider.reload()
            isRefreshing = false
        }
        Component.onCompleted: provider.loadNextPage()
    }
    Component {
        id: reportRow
        LU.MultiFieldsItemRenderer {
            width: list.width
            labelField: "name"
            colorizeValues: [true, false]
            fieldsLabelFunctions: [(d) => d.sales + "<br>" + d.lastYear, (d) => d.margin]
            showDecoratorFunction: (d) => d.sales.indexOf("(") < 0
            alternatingItemColors: [L.Palette.white, "#f7f7f7"]
            selectionColor: "#dbe9f5"
        }
    }
    Component {
        id: loadingRow
        Item {
            property var rowData
            width: list.width
            implicitHeight: 80 * page.dp
            BU.Label {
                anchors.centerIn: parent
                font.family: L.Fonts.text
                font.pixelSize: 26 * page.dp
                color: L.Palette.gray
                text: parent.rowData ? parent.rowData.label : ""
            }
        }
    }

    Rectangle {
        id: intervalButton
        x: 20 * page.dp
        y: list.y + list.height + 16 * page.dp
        width: 300 * page.dp
        height: 72 * page.dp
        color: L.Palette.white
        border.color: L.Palette.grayline
        BU.Label {
            anchors.centerIn: parent
            font.family: L.Fonts.text
            font.pixelSize: 28 * page.dp
            color: L.Palette.black
            text: interval.list.selectedItem ? interval.list.selectedItem.label : "Interval"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: interval.open(intervalButton, true)
        }
    }
    LU.ListCallout {
        id: interval
        dataProvider: [{ label: "Projection" }, { label: "On date" }, { label: "Month to date" },
                       { label: "Year to date" }]
        selectedItem: undefined
        maxRows: 4
        onMouseDownOutside: close()
    }

    Rectangle {
        id: dateButton
        x: page.width - width - 20 * page.dp
        y: intervalButton.y
        width: 300 * page.dp
        height: 72 * page.dp
        color: L.Palette.white
        border.color: L.Palette.grayline
        BU.Label {
            anchors.centerIn: parent
            font.family: L.Fonts.text
            font.pixelSize: 28 * page.dp
            color: L.Palette.black
            text: Qt.formatDate(picker.selectedDate, "MM/dd/yyyy")
        }
        MouseArea {
            anchors.fill: parent
            onClicked: picker.open(pickerArea, true)
        }
    }
    Item {
        id: pickerArea
        y: page.height - 260 * page.dp * 2
        width: page.width
        height: page.height - y
    }
    LU.DateTimePickerPopUp {
        id: picker
        displayMode: "date"
        selectedDate: new Date(2026, 11, 24, 9, 30)
    }

    Component.onCompleted: {
        interval.list.selectedIndex = 2
        interval.open(intervalButton, false)
        picker.open(pickerArea, false)
    }
}
