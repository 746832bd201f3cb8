// Journal event card: the time from init() with a 200-line event to its rows on screen (summary
// and item lines laid out and drawn, offscreen, software renderer), median of 20 openings.
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/views/krv/KRVJournalEventCard.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QQuickStyle>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QCborMap event(int lines)
{
    QCborMap e;
    e.insert(QStringLiteral("event"), QStringLiteral("Sale"));
    e.insert(QStringLiteral("transaction_id"), QStringLiteral("100143"));
    e.insert(QStringLiteral("total_amount"), QStringLiteral("1,021.44"));
    e.insert(QStringLiteral("tax"), QStringLiteral("62.40"));
    e.insert(QStringLiteral("total"), QStringLiteral("1,083.84"));
    QCborMap cash, change;
    cash.insert(QStringLiteral("Cash"), QStringLiteral("1,100.00"));
    change.insert(QStringLiteral("Change"), QStringLiteral("-16.16"));
    e.insert(QStringLiteral("tender"), QCborArray {cash, change});
    e.insert(QStringLiteral("datetime"), QStringLiteral("2026-12-15 14:29:53"));
    e.insert(QStringLiteral("business_date"), QStringLiteral("2026-12-15"));
    e.insert(QStringLiteral("employee"), QStringLiteral("Zoe Park"));
    QCborArray details;
    for (int i = 0; i < lines; ++i) {
        QCborMap l;
        l.insert(QStringLiteral("description"),
            i % 50 == 7 ? QStringLiteral("BL ORDER #%1").arg(1000 + i) : QStringLiteral("ITEM %1 12OZ").arg(i));
        l.insert(QStringLiteral("upc"), QStringLiteral("0284000908%1").arg(i % 100, 2, 10, QLatin1Char('0')));
        l.insert(QStringLiteral("quantity"), 1 + i % 3);
        l.insert(QStringLiteral("each"), QStringLiteral("2.40"));
        l.insert(QStringLiteral("total"), QStringLiteral("$4.80"));
        if (i % 5 == 0) {
            QCborMap w;
            w.insert(QStringLiteral("A"), QStringLiteral("age_verification"));
            l.insert(QStringLiteral("warning"), QCborArray {w});
        }
        if (i % 7 == 0) {
            QCborMap d;
            d.insert(QStringLiteral("amount"), QStringLiteral("-0.50"));
            l.insert(QStringLiteral("discounts"), QCborArray {d});
        }
        details.append(l);
    }
    e.insert(QStringLiteral("detail_info"), details);
    return e;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    lwtest::QmlTestWindow w(QSize(540, 960));
    auto *card = w.create<ledgerwick::KRVJournalEventCard>("LU.KRVJournalEventCard { width: 540; height: 960 }");
    if (!card)
        return 1;
    const QVariant row = QVariant::fromValue(event(200));
    std::vector<double> opens;
    for (int i = 0; i < 21; ++i) {
        card->setVisible(true);
        QElapsedTimer t;
        t.start();
        card->init(row);
        w.window().grabWindow();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (i > 0) // the first opening compiles the rows' components
            opens.push_back(ms);
        if (card->detailsInfoList()->length() != 200)
            return 1;
        card->close(false);
    }
    std::printf(
        "journal event card: init to 200 drawn lines in %.1f ms (median of %zu)\n", median(opens), opens.size());
    return 0;
}
