// The document flow: building the calendar of a 60-day month reply, reading a day of 200
// documents into records, and adding a 4000x3000 page picture to the strip (scaled to 2048 pixels).
// Each figure is the median and the worst of its runs, in milliseconds.
#include "TestSupport.h"
#include "app/controller/docflow/DocflowCalendarModel.h"
#include "app/valueObjects/DocflowDocumentVO.h"
#include "app/views/docflow/ImagesListGroup.h"
#include "brenlo/components/cache/ImageDataToken.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>
#include <QDate>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace ledgerwick;

namespace {

// Runs are timed one by one and sorted. The median is the entry at half the count, so 30 runs take
// the 16th smallest and 10 runs the 6th; at least one run is needed.
void figure(const char *name, int runs, const std::function<void()> &run)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s median %8.3f ms   worst %8.3f ms\n", name, ms[ms.size() / 2], ms.back());
}

// Makes one entry for each day, out of date order, so that the calendar can't rely on a sorted
// reply.
QCborArray monthReply(int days)
{
    QCborArray a;
    for (int i = 0; i < days; ++i) {
        QCborMap m;
        // Since 37 and 60 share no factor, the offsets 0, 37, 14, 51 and so on reach each of the
        // 60 days exactly once, from 2026-10-28 to 2026-12-26. A day count divisible by 37 would
        // repeat a single date.
        m.insert(QStringLiteral("date"), QDate(2026, 10, 28).addDays((i * 37) % days).toString(Qt::ISODate));
        // The counts are sent as text, and their cycles of 3, 2 and 5 mix days with and without
        // open, bad and completed documents.
        m.insert(QStringLiteral("openCount"), QString::number(i % 3));
        m.insert(QStringLiteral("badCount"), QString::number(i % 2));
        m.insert(QStringLiteral("completedCount"), QString::number(i % 5));
        a.append(m);
    }
    return a;
}

// Makes documents with distinct ids and numbers that share one station, vendor and date.
QCborArray dayReply(int documents)
{
    QCborArray a;
    for (int i = 0; i < documents; ++i) {
        QCborMap d;
        d.insert(QStringLiteral("id"), QString::number(9000 + i));
        d.insert(QStringLiteral("station_id"), QStringLiteral("101"));
        d.insert(QStringLiteral("date_scan"), QStringLiteral("2026-12-21 10:01:00"));
        d.insert(QStringLiteral("date_document"), QStringLiteral("2026-12-21"));
        d.insert(QStringLiteral("document_id"), QStringLiteral("INV-") + QString::number(63000 + i));
        d.insert(QStringLiteral("vendor_id"), QStringLiteral("502"));
        d.insert(QStringLiteral("vendor_name"), QStringLiteral("Allegheny Snacks"));
        d.insert(QStringLiteral("doc_type"), QStringLiteral("1"));
        // Statuses run 1, 2, 3, 4 and start again, so 200 documents hold 50 of each.
        d.insert(QStringLiteral("current_status"), QString::number(1 + i % 4));
        d.insert(QStringLiteral("payment_type"), QStringLiteral("1"));
        d.insert(QStringLiteral("payment_type_name"), QStringLiteral("Credit"));
        // The cost is a number and the two comment flags below are booleans, while the other
        // top-level values are text, so the reader meets mixed types.
        d.insert(QStringLiteral("total_cost"), 1874.6 + i);
        d.insert(QStringLiteral("new_comment"), i % 7 == 0);
        d.insert(QStringLiteral("has_comment"), i % 3 == 0);
        // One page for each document, with its number and a path that contains the document's id.
        QCborMap page;
        page.insert(QStringLiteral("page_num"), 1);
        page.insert(QStringLiteral("relative_file_path"),
            QStringLiteral("/images/docflow/") + QString::number(9000 + i) + QStringLiteral("/1.jpg"));
        d.insert(QStringLiteral("images"), QCborArray {page});
        d.insert(QStringLiteral("messages"), QCborArray());
        a.append(d);
    }
    return a;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    // The reply is built once, outside the timed runs, and so is the day's reply further down.
    const QCborArray month = monthReply(60);
    figure("calendar of 60 days", 30, [&] {
        // A new model for each run means that the entries always go into an empty one; its
        // destruction is part of the time too.
        DocflowCalendarModel model;
        model.setEntries(DocflowCalendarModel::build(month));
    });
    const QCborArray day = dayReply(200);
    figure("day of 200 documents read", 30, [&] {
        // The owner given to the records lives for one run, so they don't pile up over the 30
        // runs, and freeing what it owns is counted.
        QObject owner;
        for (const QCborValue &v : day)
            DocflowDocumentVO::parseDocument(v, &owner);
    });
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(QColor(0xF4, 0xEE, 0xDD));
    // Through the strip: the scaling on the thread pool and the queued append.
    ImagesListGroup strip;
    // The strip is set up once and keeps its pages, so it holds more of them with each run.
    strip.init(true);
    figure("4000x3000 page added as 2048x1536", 10, [&] {
        // The call alone doesn't finish the page, so the run goes on until no resize is pending.
        // The event loop has to turn meanwhile, or the queued append would never be delivered;
        // waiting for events avoids a busy loop.
        strip.addPicture(picture);
        while (strip.pendingResizes() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    // Looks at the page added last. The expected size keeps the 4:3 shape: 4000 becomes 2048, and
    // 3000 x 2048 / 4000 is 1536.
    const QVariant last = strip.imagesCollection()->getItemAt(strip.imagesCollection()->length() - 1);
    // The cast gives null if the entry holds no object or one of another type, and the test below
    // reports that like a wrong size. The exit code stays 0 either way.
    auto *token = qobject_cast<brenlo::ImageDataToken *>(last.value<QObject *>());
    if (!token || token->image().size() != QSize(2048, 1536))
        std::printf("unexpected size\n");
    return 0;
}
