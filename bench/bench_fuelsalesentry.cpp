// Fuel sales entry: the time from the reply of 40 products to their rows on screen (phone
// layout, software renderer), and the longest frame while a volume is typed and committed.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/TransparentMobileTextInput.h"
#include "app/controller/dailyentry/FuelSalesEntryModel.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/views/dailyentry/FuelSalesDataEntryView.h"
#include "brenlo/json/Json.h"
#include "brenlo/services/impl/Service.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QQuickStyle>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

// Sets how many gasoline records reply() builds. The first printed line takes its count from the
// view's rowCount() instead, so a difference between the two shows up in the output.
constexpr int Products = 40;

// Gives one date, two shifts and sales for shift 1 alone. Figures are sent as text, and ssamount
// and adjustment as null. The amount is the volume times 3.159 with two decimals: for i = 0 it is
// 1000 * 3.159 = "3159.00", for i = 1 it is 3162.159, sent as "3162.16".
QCborMap reply()
{
    QCborArray gasoline;
    for (int i = 0; i < Products; ++i)
        gasoline.append(QCborMap {{QStringLiteral("fuelproductid"), QString::number(i + 1)},
            {QStringLiteral("fuelProductName"), QStringLiteral("Grade %1").arg(i + 1)},
            {QStringLiteral("fuelProductType"), QStringLiteral("Gasoline")},
            {QStringLiteral("volume"), QString::number(1000 + i)}, {QStringLiteral("retail"), QStringLiteral("3.159")},
            {QStringLiteral("amount"), QString::number((1000 + i) * 3.159, 'f', 2)},
            {QStringLiteral("ssvolume"), QStringLiteral("80")}, {QStringLiteral("ssamount"), QCborValue(nullptr)},
            {QStringLiteral("adjustment"), QCborValue(nullptr)}});
    return QCborMap {{QStringLiteral("date"), QStringLiteral("2026-12-24")},
        {QStringLiteral("shifts"), QCborArray {QStringLiteral("1"), QStringLiteral("2")}},
        {QStringLiteral("sales"), QCborMap {{QStringLiteral("1"), QCborMap {{QStringLiteral("gasoline"), gasoline}}}}}};
}

// Searches depth first in child order: a child is tested, then its whole subtree, before the next
// sibling. The item passed in is not tested itself and must not be null. Null comes back when the
// subtree holds no such input.
TransparentMobileTextInput *firstInput(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if (auto *input = qobject_cast<TransparentMobileTextInput *>(child))
            return input;
        if (TransparentMobileTextInput *found = firstInput(child))
            return found;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    // The style has to be chosen before QML that imports Qt Quick Controls is loaded, and the
    // graphics API before the first window sets up its scene graph. Both therefore come ahead of
    // QmlTestWindow.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    lwtest::SimFixture sim;
    // Scripted before the view exists, so that the requests it makes while main waits for shift 1
    // are answered with these products.
    sim->scriptMethod(QStringLiteral("dailyFuelSales"), sim::SimReply::json(reply()), -1);

    lwtest::QmlTestWindow w(QSize(540, 960));
    // The account URL, the token with its type and the selected location are set before the view
    // is created, so whatever it loads on creation finds them in place.
    w.context().model()->setAccountUrl(sim.baseUrl());
    const QString token = sim->issueToken(sim->demoEmail());
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(Ledgerwickservice::AccessTokenKey), token);
    EncryptedLocalStorageHelper::setValue(
        QString::fromLatin1(Ledgerwickservice::AuthTypeKey), QStringLiteral("bearer"));
    auto *loc = new LocationModel(w.context().model());
    loc->setId(QStringLiteral("101"));
    w.context().model()->setSelectedLocation(loc);
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

    auto *view = w.create<FuelSalesDataEntryView>("LU.FuelSalesDataEntryView { width: 540; height: 960 }");
    if (!view)
        return 1;
    // The first reply, then the chosen shift's: time the second from its arrival to the rows drawn.
    QElapsedTimer wait;
    wait.start();
    // No event loop runs here, so each turn steps the ticker and delivers pending events by hand.
    // The wait ends at shift 1 or after 20 seconds. The timed rounds below set their rows
    // themselves.
    while (view->rows()->shift() != QLatin1String("1") && wait.elapsed() < 20000) {
        ticker.step();
        QCoreApplication::processEvents();
    }
    std::vector<double> toRows;
    for (int i = 0; i < 10; ++i) {
        // The text is made before the clock starts, so that only parsing, filling the rows, event
        // handling and drawing are counted.
        const QByteArray text = brenlo::Json::stringify(QCborValue(reply()));
        QElapsedTimer clock;
        clock.start();
        const std::optional<FuelSalesReply> parsed = FuelSalesEntryModel::read(text);
        view->rows()->setRows(parsed->records, QStringLiteral("101"), parsed->date, QStringLiteral("1"));
        QCoreApplication::processEvents();
        // grabWindow() renders the window before it returns, which puts layout and drawing inside
        // the measured time. The picture itself is not used.
        w.window().grabWindow();
        toRows.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // Once sorted, the ten times have the worst at the back. Index 10 / 2 = 5 is the sixth
    // smallest, the upper of the two middle values.
    std::sort(toRows.begin(), toRows.end());
    std::printf("fuel sales: %d products from reply text to rows drawn: median %.2f ms, worst %.2f ms\n",
        view->rows()->rowCount(), toRows[toRows.size() / 2], toRows.back());

    // Looked up only after the rows have been drawn, since the inputs inside them exist only once
    // the rows do.
    TransparentMobileTextInput *input = firstInput(view);
    if (!input)
        return 1;
    std::vector<double> frames;
    const QString typed = QStringLiteral("1,234.567");
    for (int round = 0; round < 5; ++round) {
        // Sets growing prefixes, "1", "1,", "1,2" and so on, one frame for each of the nine
        // characters. With the commit after them a round gives ten frames, and the five rounds
        // give 50.
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            QElapsedTimer clock;
            clock.start();
            input->setText(typed.left(n));
            QCoreApplication::processEvents();
            w.window().grabWindow();
            frames.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        // The commit is timed as a frame of its own, so its cost can appear as the longest frame
        // without being added to that of the last keystroke.
        QElapsedTimer clock;
        clock.start();
        input->commitToPrompt();
        QCoreApplication::processEvents();
        w.window().grabWindow();
        frames.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("typing: %zu frames (keystrokes and commits), longest %.2f ms, median %.2f ms\n", frames.size(),
        *std::max_element(frames.begin(), frames.end()), [&] {
            // The median is taken from a sorted copy. The order in which the arguments of printf
            // are evaluated is not fixed, so sorting frames itself could disturb the search for
            // the maximum.
            std::vector<double> s = frames;
            std::sort(s.begin(), s.end());
            return s[s.size() / 2];
        }());
    return 0;
}
