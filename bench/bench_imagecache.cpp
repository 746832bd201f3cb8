// Picture cache: pictures per second decoded from disk copies, and the memory that 200 cached
// item pictures hold.
#include "TestSupport.h"
#include "brenlo/components/cache/ImageDataCache.h"
#include "brenlo/components/cache/ImageDataCacheLoader.h"
#include "brenlo/components/cache/ImageDataToken.h"
#include "brenlo/model/storage/FS.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>
#include <unistd.h>

using brenlo::ImageDataCache;
using brenlo::ImageDataCacheLoader;
using brenlo::ImageDataToken;

namespace {

constexpr int Pictures = 200;

// Reads the second field of statm, the resident set counted in pages, and converts it with the
// page size: 25600 pages of 4096 bytes are 100 MiB. A file that can't be opened or has too few
// fields gives 0.
double residentMiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Requests the keys and steps frames until the cache reports completion, or returns false after
// 120 seconds. The tokens are appended in key order, and the caller can read their images once
// this returns true.
bool loadAll(ImageDataCache &cache, const QStringList &keys, QList<ImageDataToken *> *tokens)
{
    auto &ticker = platform::FrameTicker::instance();
    bool done = false;
    // Connected before the first request, so a completion signalled while the keys are still being
    // requested is not missed.
    QObject::connect(
        &cache, &ImageDataCache::complete, &cache, [&done] { done = true; }, Qt::SingleShotConnection);
    for (const QString &key : keys)
        tokens->append(cache.getImageData(key));
    // Frames back to back: what is measured is the cache, not the display's frame rate.
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 120000) {
        ticker.step(1);
        QCoreApplication::processEvents();
    }
    return done;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    auto &ticker = platform::FrameTicker::instance();
    // Frames are driven by the step() calls in loadAll(), which sets their pace.
    ticker.setManual(true);

    lwtest::SimFixture sim;
    QTemporaryDir dir;
    // A folder inside a new temporary directory holds no copies yet, so the first run has to fetch
    // its pictures. The directory is removed when dir is destroyed.
    const QString folder = dir.path() + "/images";
    QStringList keys;
    // Multiples of four become png and the rest jpg: 100000.png, 100001.jpg, up to 100199.jpg.
    // That makes 50 png and 150 jpg keys, no two of them equal.
    for (int i = 0; i < Pictures; ++i)
        keys << sim.baseUrl() + QStringLiteral("/images/items/%1.%2").arg(100000 + i).arg(i % 4 ? "jpg" : "png");

    QElapsedTimer clock;
    {
        // The block ends the life of the first cache. What remains for the later run is the
        // folder, so that run can't be served from this object's memory.
        ImageDataCache first(folder);
        QList<ImageDataToken *> tokens;
        clock.start();
        if (!loadAll(first, keys, &tokens)) {
            std::fprintf(stderr, "the first load did not finish\n");
            return 1;
        }
        // The elapsed time is raised to at least 1 ms before dividing, so a run that rounds down
        // to 0 ms gives no division by zero.
        std::printf("first run, from the simulator: %d pictures in %lld ms (%.0f pictures/s)\n", Pictures,
            clock.elapsed(), Pictures * 1000.0 / double(std::max<qint64>(1, clock.elapsed())));
    }

    // The disk copies alone: read and inflate into bitmaps.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.img")}, QDir::Files);
    qint64 diskBytes = 0;
    int decoded = 0;
    constexpr int Rounds = 5;
    clock.restart();
    // Goes over the files five times to lengthen the measured span. Reading the file is part of
    // the time in each round, not just decoding it.
    for (int round = 0; round < Rounds; ++round) {
        for (const QString &name : files) {
            const auto bytes = brenlo::FS::readBytes(QDir(folder).filePath(name));
            if (!bytes)
                continue;
            // Sizes are added in the first round alone. Otherwise the total on disk would come out
            // five times too large.
            if (round == 0)
                diskBytes += bytes->size();
            // Only successful decodes are counted, so the rate is based on pictures obtained
            // rather than on files tried. With 200 decodable files the count ends at 1000.
            if (ImageDataCacheLoader::decodeImageFile(*bytes))
                ++decoded;
        }
    }
    const qint64 decodeMs = std::max<qint64>(1, clock.elapsed());
    std::printf("disk copies: %lld files, %.1f KiB on disk in all (%.1f KiB each)\n", qlonglong(files.size()),
        double(diskBytes) / 1024.0, double(diskBytes) / 1024.0 / double(std::max<qsizetype>(1, files.size())));
    std::printf("decoded from disk: %d pictures in %lld ms (%.0f pictures/s)\n", decoded, decodeMs,
        decoded * 1000.0 / double(decodeMs));

    // A later run: the whole cache path from disk, ten per frame, frames stepped back to back.
    const double before = residentMiB();
    // Stays alive to the end of main, so the pictures it holds are still in memory when the second
    // resident figure is taken.
    auto later = std::make_unique<ImageDataCache>(folder);
    QList<ImageDataToken *> tokens;
    // Drops the requests of the first run, so the printed number covers the later run alone. Zero
    // means that no picture had to be fetched again.
    sim->clearRequests();
    clock.restart();
    if (!loadAll(*later, keys, &tokens)) {
        std::fprintf(stderr, "the load from disk did not finish\n");
        return 1;
    }
    const qint64 cacheMs = std::max<qint64>(1, clock.elapsed());
    // Adds up the pixel buffers of the images. The resident growth printed beside it is measured
    // on the whole process, so it also takes in other allocations and the two need not agree.
    qint64 pixelBytes = 0;
    for (ImageDataToken *t : std::as_const(tokens))
        pixelBytes += t->image().sizeInBytes();
    const double after = residentMiB();
    std::printf("later run through the cache: %d pictures in %lld ms (%.0f pictures/s), %lld network requests\n",
        Pictures, cacheMs, Pictures * 1000.0 / double(cacheMs), qlonglong(sim->requests().size()));
    std::printf(
        "memory held by %d cached item pictures: %.1f MiB of pixels (%.1f KiB each); resident growth %.1f MiB\n",
        Pictures, double(pixelBytes) / (1024.0 * 1024.0), double(pixelBytes) / 1024.0 / Pictures, after - before);
    return 0;
}
