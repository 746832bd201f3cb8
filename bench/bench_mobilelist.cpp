// Paged list: the time to fill it with 10,000 rows page by page, and the longest frame while it
// scrolls through them offscreen (report rows, software renderer).
#include "TestSupport.h"
#include "app/components/InfiniteListProvider.h"
#include "app/components/MobileList.h"
#include "app/components/PagedListService.h"
#include "app/support/QmlPlugins.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Has to be a multiple of PerPage: the page handler serves full pages only, so a remainder would
// be left out and the length check would fail.
constexpr int Rows = 10000;
constexpr int PerPage = 50;

// The %1 is filled with PerPage before loading. The aliases let main reach the three objects as
// properties of the window. The label functions read name, sales, lastYear and margin, so the
// records made in main must use those keys.
const char *Page = R"QML(
import QtQuick
import QtQuick.Window
import Ledgerwick as L
import Ledgerwick.Ui as LU

Window {
    width: 400; height: 720; visible: true
    property alias list: list
    property alias provider: provider
    property alias service: service
    L.PagedListService {
        id: service
        itemsPerPage: %1
    }
    L.InfiniteListProvider { id: provider; service: service }
    LU.MobileList {
        id: list
        anchors.fill: parent
        dataProvider: provider
        itemRenderer: Component {
            LU.MultiFieldsItemRenderer {
                width: list.width
                labelField: "name"
                colorizeValues: [true, false, false]
                fieldsLabelFunctions: [(d) => d.sales + "<br>" + d.lastYear, (d) => d.margin, (d) => d.lastYear]
                alternatingItemColors: ["#ffffff", "#f7f7f7"]
            }
        }
    }
}
)QML";

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // Nearest rank without interpolation: 400 frames at 0.95 read index 380. The min keeps p = 1
    // inside the vector.
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Has to be set before the page creates its window.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(QString::fromLatin1(Page).arg(PerPage).toUtf8(), QUrl());
    // Declared after the engine and the component, so the page is destroyed before them.
    std::unique_ptr<QObject> root(component.create());
    // A page that failed to load and a root that is no window both end up null here.
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::fprintf(stderr, "the bench page did not load: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *list = root->property("list").value<ledgerwick::MobileList *>();
    auto *provider = root->property("provider").value<ledgerwick::InfiniteListProvider *>();
    // The screen's side: each page as records, the way a screen maps a reply.
    auto *service = root->property("service").value<ledgerwick::PagedListService *>();
    // Answers inside the signal, so a page costs no event-loop turn. With provider as the context
    // object, the connection ends when it is destroyed.
    QObject::connect(service, &ledgerwick::PagedListService::pageRequested, provider, [provider](int page) {
        QVariantList rows;
        // Pages count from 1: page 200 still passes with 10,000, while page 201 gives 10,050 and
        // gets an empty list, which marks the end.
        if (page * PerPage <= Rows) {
            for (int i = 0; i < PerPage; ++i) {
                // Numbers the rows from 0 across pages. Page 3, i = 4 gives 104: "Store 104",
                // sales "(3848)", last year "1352", margin "14%".
                const int n = (page - 1) * PerPage + i;
                rows.append(QVariantMap {{"name", QStringLiteral("Store %1").arg(n)},
                    {"sales", QStringLiteral("(%1)").arg(n * 37 % 9000)}, {"lastYear", QString::number(n * 13 % 7000)},
                    {"margin", QStringLiteral("%1%").arg(n % 30)}});
            }
        }
        provider->applyPage(rows);
    });
    // Draws once before the clocks start, which keeps the window's first rendering out of the
    // figures.
    window->grabWindow();

    QElapsedTimer fill;
    fill.start();
    int pages = 0;
    // The bound of 202 calls leaves room for 200 full pages and the empty one, and ends the loop
    // if the provider does not report itself full.
    while (!provider->fullyLoaded() && pages < Rows / PerPage + 2) {
        provider->loadNextPage();
        ++pages;
    }
    // Taken before events are handled, so work put off to the event loop is not part of the fill
    // time.
    const double fillMs = double(fill.nsecsElapsed()) / 1e6;
    QCoreApplication::processEvents();

    QQuickItem *rows = list->dataGroup();
    // A short list would scroll through fewer rows and give figures that cannot be compared, so
    // the run stops here.
    if (!rows || provider->length() != Rows) {
        std::fprintf(stderr, "the list holds %d rows\n", provider->length());
        return 1;
    }
    // A fast fling: 240 px a frame, from the top to the end of the rows.
    std::vector<double> frames;
    const double step = 240;
    QElapsedTimer clock;
    for (double y = 0;; y += step) {
        // Asked anew for each frame because a list view revises its content height while rows are
        // created.
        const double end = rows->property("contentHeight").toDouble() - rows->height();
        if (y > end)
            break;
        clock.start();
        // Moves relative to originY, as the top of the rows need not be at 0.
        rows->setProperty("contentY", y + rows->property("originY").toDouble());
        QCoreApplication::processEvents();
        // Renders the window before returning, so the frame's time covers creating the rows that
        // came into view and drawing them.
        window->grabWindow();
        frames.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    double total = 0;
    for (double f : frames)
        total += f;
    // The page figure counts calls to loadNextPage(), so it can exceed the 200 full pages by the
    // call that finds the end.
    std::printf(
        "paged list: %d rows in %d pages of %d filled in %.1f ms\n", provider->length(), pages, PerPage, fillMs);
    std::printf("scrolling: %zu frames, longest %.2f ms, p95 %.2f ms, mean %.2f ms\n", frames.size(),
        frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()), percentile(frames, 0.95),
        frames.empty() ? 0.0 : total / double(frames.size()));
    return 0;
}
