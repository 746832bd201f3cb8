// Count tickets: a location of 5,000 entries written to its file, the same read back at sign-in (files
// read, entries mapped, totals entered and applied over two frames), and the payload of a ticket of
// 300 UPCs. Best of five runs each; the machine is shared, so read the orders of magnitude.
#include "TestSupport.h"

#include "app/controller/inventory/CycleCountUpload.h"
#include "app/controller/inventory/InventoryController.h"
#include "app/controller/inventory/LocationInventoryModel.h"
#include "app/model/Model.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "platform/ticker/FrameTicker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <functional>
#include <limits>

using namespace ledgerwick;

namespace {

// Returns the shortest run in milliseconds. Other load on the machine can only lengthen a run, so
// the minimum is the figure least disturbed by it.
double best(const std::function<void()> &run, int times = 5)
{
    // Starting at the largest double lets the first run replace it, whatever its time.
    double out = std::numeric_limits<double>::max();
    for (int i = 0; i < times; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        out = std::min(out, t.nsecsElapsed() / 1e6);
    }
    return out;
}

// Makes the given number of distinct items and deals the entries over them in turn. With 5,000
// entries and 800 UPCs that is six full rounds and 200 more, so the first 200 UPCs occur seven
// times and the others six. The items belong to the owner, which must outlive the model's use of
// them.
void fill(LocationInventoryModel *m, int entries, int upcs, QObject *owner)
{
    QList<BrenloPricebookItemVO *> items;
    for (int i = 0; i < upcs; ++i) {
        auto *vo = new BrenloPricebookItemVO(owner);
        vo->setUpc(QString::number(49000050103LL + i));
        vo->setName(QStringLiteral("Item %1 Cola 20oz").arg(i));
        vo->setPrice(QStringLiteral("1.99"));
        // The number has 11 digits, so the full code gets one leading zero: 49000050103 becomes
        // 049000050103.
        vo->setProduct_full_code(QString::number(49000050103LL + i).rightJustified(12, u'0'));
        items.append(vo);
    }
    for (int i = 0; i < entries; ++i)
        m->addDataItem(items.at(i % upcs), 1 + i % 7);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    lwtest::prepare();
    // Qt's cache path contains the application name, so the process id gives each run a directory
    // of its own. It must be set before any path is asked for, and it keeps the removal at the end
    // to this run's directory.
    QCoreApplication::setApplicationName(QStringLiteral("bench_cyclecount-") + QString::number(app.applicationPid()));
    auto &ticker = platform::FrameTicker::instance();
    ticker.setManual(true);
    const QString user = QStringLiteral("email-bench@x.test");
    Model model(nullptr);
    // Declared outside the blocks so that the items outlive the models filled with them.
    QObject owner;

    {
        // The callable passed last drops whatever it is given, so no scheduled work runs by itself
        // and the write happens where the bench calls for it.
        InventoryController inventory(&model, nullptr, nullptr, [](int, QObject *, std::function<void()>) {});
        inventory.authStatusChanged(QStringLiteral("ok"), user);
        LocationInventoryModel *m = inventory.getLocationInventoryModel(QStringLiteral("101"));
        fill(m, 5000, 800, &owner);
        // Lets the work of the 5,000 additions settle over two frames, so it doesn't fall into the
        // first timed write.
        ticker.step(2);
        const double write = best([&] {
            emit m->change(); // marks the location dirty, as an edit does
            inventory.writeDirty();
        });
        std::printf("write of 5,000 entries: %.2f ms (%lld bytes)\n", write,
            qlonglong(QFileInfo(InventoryController::locationFile(QStringLiteral("101"))).size()));
    }
    {
        // Depends on the block above: its last write left the file that is read here. A new
        // controller for each run has nothing in memory and must take the entries from disk, for
        // the same user.
        const double read = best([&] {
            InventoryController inventory(&model, nullptr, nullptr, [](int, QObject *, std::function<void()>) {});
            inventory.authStatusChanged(QStringLiteral("ok"), user);
            ticker.step(2);
            // Entries of the same UPC are expected as separate rows, so the count is 5,000 and not
            // 800.
            if (inventory.getLocationInventoryModel(QStringLiteral("101"))->rowCount() != 5000)
                std::printf("the read lost entries\n");
        });
        std::printf("read of 5,000 entries at sign-in, totals applied: %.2f ms\n", read);
    }
    {
        // With 300 entries over 300 items each UPC occurs once.
        LocationInventoryModel m(QStringLiteral("101"));
        fill(&m, 300, 300, &owner);
        qsizetype size = 0;
        const double payload = best([&] {
            // The size is carried out of the lambda for the printed line, so the result of the
            // last run is used.
            size = CycleCountUpload::envelope(m.locationId(), CycleCountUpload::payload(m.cycleCountItems())).size();
        });
        std::printf("payload and envelope of 300 UPCs: %.2f ms (%lld characters)\n", payload, qlonglong(size));
    }
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    return 0;
}
