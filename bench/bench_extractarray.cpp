// Converts 100,000 reply objects into records through ExtractArrayAsyncOperation and prints the
// throughput and the longest frame; the point of 100 per frame is that no frame stalls.
#include "TestSupport.h"
#include "brenlo/json/Json.h"
#include "brenlo/model/async/ExtractArrayAsyncOperation.h"
#include "platform/collections/ListCollection.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

/** Shaped like an order row of a reply: texts, numbers and a flag. */
class BenchOrder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString customer MEMBER customer)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double tax MEMBER tax)
    Q_PROPERTY(int items MEMBER items)
    Q_PROPERTY(bool paid MEMBER paid)
    Q_PROPERTY(QString created MEMBER created)
public:
    // Q_INVOKABLE enters the constructor in the meta-object, so code that knows the type only by
    // its meta-object can create one.
    Q_INVOKABLE BenchOrder() = default;
    // The properties above read and write these members directly, and their names equal the keys
    // of the JSON made in main. The initial values hold for a key that is absent.
    int id = 0;
    QString number, customer, status, created;
    double total = 0, tax = 0;
    int items = 0;
    bool paid = false;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    lwtest::prepare();
    constexpr int Count = 100000;

    // The source is written as JSON text and then parsed, so the operation gets the value types
    // that the parser makes of a reply. None of this is timed.
    QByteArray json = "[";
    for (int i = 0; i < Count; ++i) {
        if (i)
            json += ',';
        // Each arg() replaces all places of the lowest marker left, so the first one fills both
        // the id and the number. The minute is padded to two digits: item 65 gets 05.
        json += QStringLiteral(R"({"id":%1,"number":"A-%1","customer":"Customer %2","status":"ready",)"
                               R"("total":%3,"tax":%4,"items":%5,"paid":%6,"created":"2026-12-27 10:%7:00"})")
                    .arg(i)
                    .arg(i % 977)
                    .arg(i * 1.25)
                    .arg(i * 0.08)
                    .arg(i % 13)
                    .arg(i % 2 ? "true" : "false")
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .toUtf8();
    }
    json += ']';
    const QCborArray source = brenlo::Json::parse(json).toArray();

    auto &ticker = platform::FrameTicker::instance();
    // In manual mode the loop below decides when a frame happens, so frames follow each other
    // without waiting for the clock.
    ticker.setManual(true);

    brenlo::ExtractArrayAsyncOperation op;
    bool finished = false;
    // Registered before execute(), so the completion can't be missed; the flag it sets is what
    // ends the loop.
    op.onComplete([&](brenlo::IAsyncOperation &) { finished = true; });
    op.source(source).targetType<BenchOrder>().execute();

    std::vector<qint64> frameNs;
    QElapsedTimer total, frame;
    total.start();
    // Each step() is one frame, timed on its own. The loop has no other limit than the completion
    // callback.
    while (!finished) {
        frame.start();
        ticker.step();
        frameNs.push_back(frame.nsecsElapsed());
    }
    const qint64 totalNs = total.nsecsElapsed();

    // After sorting, the last entry is the longest frame, and the others are picked by position:
    // of 1,000 frames, index 500 is the median and index 990 the 99th percentile.
    std::sort(frameNs.begin(), frameNs.end());
    // The frames ran back to back, so this is working time only, without the idle rest of each
    // frame.
    const double seconds = double(totalNs) / 1e9;
    std::printf("ExtractArrayAsyncOperation: %d items, %zu frames, status %s\n", op.items()->length(), frameNs.size(),
        op.status().isComplete() ? "complete" : "not complete");
    std::printf("  total work        %.1f ms (frame budget not counted)\n", seconds * 1000);
    std::printf("  items per second  %.0f\n", Count / seconds);
    std::printf("  frame median      %.3f ms\n", double(frameNs[frameNs.size() / 2]) / 1e6);
    std::printf("  frame p99         %.3f ms\n", double(frameNs[frameNs.size() * 99 / 100]) / 1e6);
    std::printf(
        "  longest frame     %.3f ms (budget %d ms)\n", double(frameNs.back()) / 1e6, platform::FrameTicker::FrameMs);
    // Estimates the time a user would wait with one step for each frame: 1,000 frames of 16 ms
    // come to 16.0 s, however short the work in each is.
    std::printf("  wall time at one batch per %d ms frame: %.1f s\n", platform::FrameTicker::FrameMs,
        double(frameNs.size()) * platform::FrameTicker::FrameMs / 1000.0);
    // The exit code is 0 only if the operation reports completion and returned as many records as
    // it was given.
    return op.status().isComplete() && op.items()->length() == Count ? 0 : 1;
}

#include "bench_extractarray.moc"
