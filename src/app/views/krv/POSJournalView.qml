import QtQuick
import QtQuick.Controls
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The POS journal: the period buttons, the event presets, the filter's summary with the filter
// button, and the journal list; the empty and not-loaded messages and the product's promotion
// panel take the list's place.
L.POSJournalView {
    id: view
    readonly property real dp: B.Density.scale
    readonly property real gap: (view.isTablet ? 24 : 16) * dp
    state: isTablet ? "tablet" : "phone"
    dataList: list

    Rectangle { anchors.fill: parent; color: L.Palette.light }

    Rectangle {
        id: header
        width: parent.width
        height: headerColumn.height + 2 * view.gap
        color: L.Palette.white
        Column {
            id: headerColumn
            x: view.gap
            y: view.gap
            width: parent.width - 2 * view.gap
            spacing: view.gap * 0.75

            Row {
                id: periods
                spacing: 12 * view.dp
                readonly property real buttonWidth: (width - 3 * spacing) / 4
                width: parent.width
                Repeater {
                    model: [{ name: "todayButton", key: "journal_today", op: "setTodayPeriod" },
                            { name: "yesterdayButton", key: "journal_yesterday", op: "setYesterdayPeriod" },
                            { name: "last7DaysButton", key: "journal_last_7_days", op: "setLast7DaysPeriod" },
                            { name: "mtdButton", key: "journal_mtd", op: "mtdPeriod" }]
                    Rectangle {
                        required property var modelData
                        objectName: modelData.name
                        width: periods.buttonWidth
                        height: 64 * view.dp
                        radius: 6 * view.dp
                        color: touch.pressed ? L.Palette.grayline : L.Palette.light
                        border.color: L.Palette.grayline
                        BU.Label {
                            anchors.centerIn: parent
                            width: parent.width - 8 * view.dp
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: L.ReportTexts.text(parent.modelData.key)
                            font.family: L.Fonts.condensed
                            font.pixelSize: 26 * view.dp
                            color: L.Palette.black
                        }
                        MouseArea {
                            id: touch
                            anchors.fill: parent
                            onClicked: view.filterModel[parent.modelData.op]()
                        }
                    }
                }
            }

            Flickable {
                id: presetScroller
                width: parent.width
                height: 64 * view.dp
                contentWidth: presets.width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: presets
                    spacing: 10 * view.dp
                    Repeater {
                        model: [{ name: "allEventsCheckBox", key: "journal_all_events", flag: "" },
                                { name: "voidsCancelsCheckBox", key: "journal_voids_cancels", flag: "voidInSale" },
                                { name: "refundsCheckBox", key: "journal_refunds", flag: "refund" },
                                { name: "noSaleCheckBox", key: "journal_no_sale", flag: "noSale" },
                                { name: "discountsCheckBox", key: "journal_discounts", flag: "discount" },
                                { name: "directDepSalesCheckBox", key: "journal_direct_dep_sales", flag: "directDepartmentSales" },
                                { name: "ageRestrictionsCheckBox", key: "journal_age_restrictions", flag: "ageVerification" },
                                { name: "cashControlCheckBox", key: "journal_cash_control", flag: "cashControl" },
                                { name: "paymentsControlCheckBox", key: "journal_payments_control", flag: "paymentsControl" },
                                { name: "fdaCheckBox", key: "journal_fda", flag: "fdaCompliance" },
                                { name: "noEventCheckBox", key: "journal_no_event", flag: "noEvent" }]
                    B.RadioButton {
                        required property var modelData
                        objectName: modelData.name
                        groupName: "filterEventButtonGroup"
                        height: 64 * view.dp
                        label: L.ReportTexts.text(modelData.key)
                        selected: view.filterModel.preset === modelData.flag
                        skin: LU.JournalFilterRadioButtonSkin {}
                        onClicked: modelData.flag === "" ? view.filterModel.resetFilters()
                                                         : view.filterModel.selectPreset(modelData.flag)
                    }
                    }
                }
            }

            Item {
                width: parent.width
                height: Math.max(summary.implicitHeight, 64 * view.dp)
                Text {
                    id: summary
                    objectName: "readableFilterString"
                    anchors.left: parent.left
                    anchors.right: filterButton.left
                    anchors.rightMargin: 12 * view.dp
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: view.isTablet ? 2 : 3
                    elide: Text.ElideRight
                    text: view.filterModel.readableString
                    font.family: L.Fonts.text
                    font.pixelSize: 24 * view.dp
                    color: L.Palette.gray2
                    MouseArea { anchors.fill: parent; onClicked: view.openFilter() }
                }
                Rectangle {
                    id: filterButton
                    objectName: "filterButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: filterRow.width + 28 * view.dp
                    height: 64 * view.dp
                    radius: 6 * view.dp
                    color: filterTouch.pressed ? L.Palette.grayline : L.Palette.white
                    border.color: L.Palette.grayline
                    Row {
                        id: filterRow
                        anchors.centerIn: parent
                        spacing: 6 * view.dp
                        BU.Label {
                            text: L.MaterialIcon.FILTER_OUTLINE
                            font.family: L.Fonts.materialIcons
                            font.pixelSize: 32 * view.dp
                            color: L.Palette.black
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        BU.Label {
                            text: L.ReportTexts.text("journal_filter")
                            font.family: L.Fonts.text
                            font.pixelSize: 26 * view.dp
                            color: L.Palette.black
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    MouseArea { id: filterTouch; anchors.fill: parent; onClicked: view.openFilter() }
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.max(1, 2 * view.dp)
            color: L.Palette.grayline
        }
    }

    LU.MobileList {
        id: list
        objectName: "dataList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !view.promoVisible
        dataProvider: view.infiniteListProvider
        itemRendererFunction: (row) => view.isLoadingRow(row) ? loadingRow : journalRow
        onOverscroll: view.infiniteListProvider.loadNextPage()
        onRefresh: view.loadData()
        onSelectedIndexChanged: view.rowSelected(selectedIndex)
    }
    Component {
        id: journalRow
        LU.POSJournalEventsListRenderer {}
    }
    Component {
        id: loadingRow
        Item {
            property var rowData
            objectName: "loadingRow"
            width: list.width
            implicitHeight: 96 * view.dp
            BU.Label {
                anchors.centerIn: parent
                text: L.ReportTexts.text("loading")
                font.family: L.Fonts.text
                font.pixelSize: 26 * view.dp
                color: L.Palette.gray2
            }
        }
    }

    Column {
        objectName: "emptyMessage"
        anchors.centerIn: list
        width: list.width - 4 * view.gap
        spacing: 12 * view.dp
        visible: view.emptyMessageVisible
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: view.emptyText
            font.family: L.Fonts.text
            font.bold: true
            font.pixelSize: 30 * view.dp
            color: L.Palette.black
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: view.emptyDetailText
            font.family: L.Fonts.text
            font.pixelSize: 26 * view.dp
            color: L.Palette.gray2
        }
    }
    Rectangle {
        objectName: "notLoadedMessage"
        visible: view.notLoaded && !view.promoVisible
        readonly property bool alone: view.infiniteListProvider.length === 0
        anchors.horizontalCenter: list.horizontalCenter
        y: alone ? list.y + (list.height - height) / 2 : list.y + list.height - height
        width: list.width
        height: notLoadedText.implicitHeight + 2 * view.gap
        color: alone ? "transparent" : L.Palette.white
        Text {
            id: notLoadedText
            anchors.centerIn: parent
            width: parent.width - 4 * view.gap
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: view.notLoadedText
            font.family: L.Fonts.text
            font.pixelSize: 28 * view.dp
            color: L.Palette.red
        }
    }

    Rectangle {
        objectName: "krvPromoGroup"
        visible: view.promoVisible
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        color: L.Palette.white
        Column {
            anchors.centerIn: parent
            width: parent.width - 6 * view.gap
            spacing: 20 * view.dp
            BU.Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L.MaterialIcon.CCTV
                font.family: L.Fonts.materialIcons
                font.pixelSize: 120 * view.dp
                color: L.Palette.green
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: L.ReportTexts.text("krv_promo_title")
                font.family: L.Fonts.text
                font.bold: true
                font.pixelSize: 34 * view.dp
                color: L.Palette.black
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: L.ReportTexts.text("krv_promo_text")
                font.family: L.Fonts.text
                font.pixelSize: 26 * view.dp
                color: L.Palette.gray2
            }
        }
    }

    states: [
        State { name: "tablet" },
        State { name: "phone" }
    ]
}
