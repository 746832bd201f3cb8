// The picture cache against the simulated back office: network, memory, disk, queue and failures.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "brenlo/components/cache/ImageDataCache.h"
#include "brenlo/components/cache/ImageDataCacheLoader.h"
#include "brenlo/components/cache/ImageDataProvider.h"
#include "brenlo/components/cache/ImageDataToken.h"
#include "platform/ticker/FrameTicker.h"

#include <QDir>
#include <QFile>
#include <QHstsPolicy>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QSet>
#include <QtEndian>

#include <zlib.h>

#include <memory>

using brenlo::ImageDataCache;
using brenlo::ImageDataCacheLoader;
using brenlo::ImageDataToken;

namespace {

// Runs the picture cache against a simulated server and a temporary directory, and checks what its
// tokens hold, which requests reach the server and which files are left on disk. Time is under the
// tests' control: the frame ticker is set to manual, and loads advance when a test steps it,
// directly or through pump. A restart of the program is played by dropping one cache and making
// another over the same directory. The request log of the simulator is the evidence of whether a
// picture came from the network or from a kept copy.
platform::FrameTicker &ticker()
{
    return platform::FrameTicker::instance();
}

/** Steps the ticker a frame at a time, letting replies arrive, until `done` holds. */
template<class F> bool pump(F done, int timeoutMs = 15000)
{
    // The condition is tested before the step, so that one already met costs no extra frame, and
    // again after it, so that the result of the step is seen at once. Between two calls qWaitFor
    // processes events, which is when network replies come in.
    return QTest::qWaitFor(
        [&] {
            if (done())
                return true;
            ticker().step(1);
            return done();
        },
        timeoutMs);
}

// QImage counts two pictures of different formats as unequal even if they look the same, and a
// JPEG decodes to another format than a PNG with alpha. Both sides of a comparison therefore need
// one format.
QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray inflate(const QByteArray &bytes)
{
    // One MiB is the limit for the unpacked data. Anything longer makes uncompress fail and gives
    // an empty array, like a broken stream.
    QByteArray out(1 << 20, Qt::Uninitialized);
    uLongf size = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(bytes.constData()),
            uLong(bytes.size()))
        != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

QByteArray deflate(const QByteArray &bytes)
{
    // compressBound gives the worst case, so the buffer cannot be too small; compress then sets
    // size to the length really used. The result is a bare zlib stream, without the four-byte
    // length that qCompress puts in front.
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(bytes.constData()),
        uLong(bytes.size()));
    out.resize(qsizetype(size));
    return out;
}

} // namespace

// Holds what outlives a single cache within a test: the simulator, the directory and an optional
// network manager. The caches themselves are locals of the tests, because several tests need two
// runs in a row over the same files.
class TestImageDataCache : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<lwtest::SimFixture> m_sim;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Borrowed, not owned. While it is null, newCache leaves the cache with its own manager.
    QNetworkAccessManager *m_network = nullptr;

    // Each call stands for a program start: nothing in memory yet, but the same image directory as
    // the caches made earlier in the test.
    std::unique_ptr<ImageDataCache> newCache()
    {
        auto cache = std::make_unique<ImageDataCache>(m_dir->path() + "/images");
        if (m_network)
            cache->setNetworkAccessManager(m_network);
        return cache;
    }
    QString url(const QString &path) const { return m_sim->baseUrl() + path; }
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be
    // counted. A directory that does not exist yet gives an empty list.
    QStringList diskCopies() const { return QDir(m_dir->path() + "/images").entryList(QDir::Files | QDir::Hidden); }
    /** The picture the simulator serves at `path`, fetched outside the cache (with that header). */
    QByteArray served(const QString &path, const QByteArray &authorization = QByteArray())
    {
        QNetworkAccessManager nam;
        QNetworkRequest request(QUrl(url(path)));
        if (!authorization.isEmpty())
            request.setRawHeader("Authorization", authorization);
        QNetworkReply *reply = nam.get(request);
        // A reply that does not finish in time gives an empty body, which callers notice because
        // no picture can be decoded from it.
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
            return {};
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        // Wipes this fetch from the log, so that the counts of requestsFor cover the cache's own
        // requests alone. Earlier entries go as well, so call it before the cache starts loading.
        m_sim->server().clearRequests();
        return body;
    }
    int requestsFor(const QString &path) const { return int(m_sim->server().requestsTo(path).size()); }

private slots:
    void init()
    {
        ticker().reset();
        // From here on frames pass when a test steps the ticker, which lets the tests say in which
        // frame something happens.
        ticker().setManual(true);
        m_sim = std::make_unique<lwtest::SimFixture>();
        m_dir = std::make_unique<QTemporaryDir>();
        // A failed check leaves a test early, before it can clear this pointer itself, and the
        // manager it pointed to was a local of that test.
        m_network = nullptr;
    }
    void cleanup()
    {
        m_sim.reset();
        m_dir.reset();
        ticker().reset();
    }

    void diskCopyFormat()
    {
        QImage image(2, 2, QImage::Format_ARGB32);
        image.setPixel(0, 0, 0xff102030);
        image.setPixel(1, 0, 0x80ff0000); // half-transparent red, not premultiplied
        image.setPixel(0, 1, 0x00000000);
        image.setPixel(1, 1, 0x7f0a0b0c);
        const QByteArray file = ImageDataCacheLoader::encodeImageFile(image);
        // The width as four bytes, highest first, then the pixels row by row from the top, each as
        // alpha, red, green, blue. No height is stored.
        const QByteArray expected = QByteArray::fromHex("00000002"
                                                        "ff102030"
                                                        "80ff0000"
                                                        "00000000"
                                                        "7f0a0b0c");
        QCOMPARE(inflate(file), expected);

        // Bytes that do not fill a last row are ignored; the height follows from the length.
        const auto decoded = ImageDataCacheLoader::decodeImageFile(deflate(expected + QByteArray("\x01\x02\x03", 3)));
        // After the width there are 16 + 3 = 19 bytes. A row of two pixels takes 8, so two whole
        // rows fit and 3 bytes are left over.
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), QSize(2, 2));
        QCOMPARE(*decoded, image);

        // Not a copy: not zlib, a width of 0, fewer bytes than one row.
        QVERIFY(!ImageDataCacheLoader::decodeImageFile(QByteArray("not a zlib stream")));
        // With a width of 0 a row has no bytes, and no height could be worked out from the length.
        QVERIFY(!ImageDataCacheLoader::decodeImageFile(deflate(QByteArray::fromHex("00000000ffffffff"))));
        // A width of 3 needs 12 bytes for a row, and only 4 follow.
        QVERIFY(!ImageDataCacheLoader::decodeImageFile(deflate(QByteArray::fromHex("00000003ffffffff"))));
        QVERIFY(!ImageDataCacheLoader::decodeImageFile(QByteArray()));
    }

    void networkThenMemoryThenDisk_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("useImageFile");
        QTest::addColumn<QString>("page"); // the document page whose picture `path` serves, or none
        QTest::newRow("item jpeg") << "/images/items/000123.jpg" << false << QString();
        QTest::newRow("item png with alpha") << "/images/items/000456.png" << false << QString();
        QTest::newRow("document page") << "/shared/page-4711.jpg" << false << "/images/docflow/4711/1.jpg";
        QTest::newRow("raw file") << "/images/items/000789.jpg" << true << QString();
    }
    void networkThenMemoryThenDisk()
    {
        QFETCH(QString, path);
        QFETCH(bool, useImageFile);
        QFETCH(QString, page);
        if (!page.isEmpty()) {
            // A page's own address wants the user's token, which the cache does not send; its
            // picture (900 x 1200) is served at an open address.
            const QString token = m_sim->server().issueToken(m_sim->server().demoEmail());
            const QByteArray bytes = served(page, "Bearer " + token.toLatin1());
            QVERIFY(!QImage::fromData(bytes).isNull());
            m_sim->server().script(path, sim::SimReply::raw(bytes, "image/jpeg"), -1);
        }
        // Fetched first, as the reference for what the cache delivers. It also empties the request
        // log, so the count of 1 further down belongs to the cache.
        const QByteArray body = served(path);
        const QImage picture = argb(QImage::fromData(body));
        QVERIFY(!picture.isNull());
        const QString key = url(path);
        const QString copy = m_dir->path() + "/images/" + ImageDataCacheLoader::getImageFileName(key, useImageFile);

        // First run: from the network, written to disk before the token hears of it.
        {
            auto cache = newCache();
            ImageDataToken *token = cache->getImageData(key, useImageFile);
            QVERIFY(token);
            QCOMPARE(token->key().toString(), key);
            QVERIFY(token->source().isNull());
            bool copyBeforeChange = false;
            // Looks for the file at the very moment the signal arrives; a check after the wait
            // could not tell which of the two came first.
            connect(token, &ImageDataToken::change, this, [&] { copyBeforeChange = QFile::exists(copy); });
            QSignalSpy change(token, &ImageDataToken::change);
            QSignalSpy complete(cache.get(), &ImageDataCache::complete);
            QVERIFY(pump([&] { return complete.count() == 1; }));
            QCOMPARE(change.count(), 1);
            QVERIFY(copyBeforeChange);
            QCOMPARE(requestsFor(path), 1);
            QCOMPARE(diskCopies().size(), 1);
            // In raw mode the token holds the address of a local file with the reply's bytes
            // unaltered. Otherwise it holds the decoded picture, and its url has the scheme of a
            // QML image provider.
            if (useImageFile) {
                QCOMPARE(token->source().toString(), QUrl::fromLocalFile(copy).toString());
                QCOMPARE(token->url(), QUrl::fromLocalFile(copy));
                QFile f(copy);
                QVERIFY(f.open(QIODevice::ReadOnly));
                QCOMPARE(f.readAll(), body);
            } else {
                QCOMPARE(token->image(), picture);
                QCOMPARE(token->url().scheme(), QStringLiteral("image"));
            }

            // Second ask in the same run: the same token from memory, nothing loads.
            QCOMPARE(cache->getImageData(key, !useImageFile), token);
            QCOMPARE(cache->waitingCount() + cache->runningCount(), 0);
            ticker().step(3);
            QCOMPARE(requestsFor(path), 1);
        }

        // After a restart: from disk, handed over in the pass that starts the load, ended a frame later.
        auto cache = newCache();
        ImageDataToken *token = cache->getImageData(key, useImageFile);
        // Connecting after the request is early enough, since the load does not start before the
        // next step of the ticker.
        QSignalSpy change(token, &ImageDataToken::change);
        QSignalSpy complete(cache.get(), &ImageDataCache::complete);
        ticker().step(1);
        QCOMPARE(change.count(), 1);
        QCOMPARE(complete.count(), 0);
        if (useImageFile)
            QCOMPARE(token->source().toString(), QUrl::fromLocalFile(copy).toString());
        else
            QCOMPARE(token->image(), picture);
        ticker().step(1);
        QCOMPARE(complete.count(), 1);
        // Still the one request of the first run, so the second run took its picture from the
        // disk.
        QCOMPARE(requestsFor(path), 1);
    }

    void atMostTenInFlight()
    {
        // Slow replies make the loads overlap, without which the limit might never be reached.
        m_sim->server().setDelay(40);
        QStringList keys;
        for (int i = 0; i < 25; ++i)
            keys << url(QStringLiteral("/images/items/q%1.jpg").arg(i));
        {
            auto cache = newCache();
            QList<ImageDataToken *> tokens;
            for (const QString &key : keys)
                tokens << cache->getImageData(key);
            QSignalSpy progress(cache.get(), &ImageDataCache::progress);
            QSignalSpy complete(cache.get(), &ImageDataCache::complete);
            int finished = 0;
            for (ImageDataToken *t : tokens)
                connect(t, &ImageDataToken::change, this, [&finished] { ++finished; });
            int maxRunning = 0, maxOutstanding = 0;
            QVERIFY(pump(
                [&] {
                    maxRunning = std::max(maxRunning, cache->runningCount());
                    // The load as the server sees it, independent of the cache's own count:
                    // requests received less tokens finished. With 14 received and 5 finished, 9
                    // are outstanding.
                    maxOutstanding = std::max(maxOutstanding, int(m_sim->server().requests().size()) - finished);
                    return complete.count() > 0;
                },
                30000));
            // The first report comes before anything has ended, so it names all 25.
            QCOMPARE(progress.first().first().toInt(), 25);
            // Exactly 10, not at most 10: the cache must also make full use of its places.
            QCOMPARE(maxRunning, 10);
            QVERIFY2(maxOutstanding <= 10, qPrintable(QString::number(maxOutstanding)));
            QCOMPARE(complete.count(), 1);
            QCOMPARE(finished, 25);
            QStringList asked;
            for (const sim::SimRequest &r : m_sim->server().requests())
                asked << url(r.path);
            // Compared as sets, because requests that are under way together may reach the server
            // in any order.
            QCOMPARE(
                QSet<QString>(asked.cbegin(), asked.cbegin() + 10), QSet<QString>(keys.cbegin(), keys.cbegin() + 10));
            asked.sort();
            QStringList all = keys;
            all.sort();
            // Comparing the sorted lists shows that no key was left out and none was requested
            // twice.
            QCOMPARE(asked, all);
            for (ImageDataToken *t : tokens)
                QVERIFY(!t->image().isNull());

            // Listeners of progress are dropped once everything is done.
            const int passes = int(progress.count());
            // One more load after completion. It brings a second complete, while the spy on
            // progress, connected before the first one, hears nothing further.
            cache->getImageData(url("/images/items/late.jpg"));
            QVERIFY(pump([&] { return complete.count() == 2; }));
            QCOMPARE(progress.count(), passes);
        }

        // From disk the queue runs frame by frame: ten start in the order asked, a freed place
        // is filled on the frame after a load ends.
        auto cache = newCache();
        QStringList order;
        for (const QString &key : keys) {
            ImageDataToken *t = cache->getImageData(key);
            // Notes the keys in the order their pictures arrive, to be compared with the order in
            // which they were asked for.
            connect(t, &ImageDataToken::change, this, [&order, t] { order << t->key().toString(); });
        }
        QSignalSpy progress(cache.get(), &ImageDataCache::progress);
        QSignalSpy complete(cache.get(), &ImageDataCache::complete);
        // What is still to be loaded at the start of each wave: 25, then 25 - 10 = 15, then 15 -
        // 10 = 5.
        const QList<int> expectedProgress {25, 15, 5};
        const QList<int> startedAfterPass {10, 20, 25};
        for (int wave = 0; wave < 3; ++wave) {
            ticker().step(1);
            QCOMPARE(progress.count(), wave + 1);
            QCOMPARE(progress.last().first().toInt(), expectedProgress[wave]);
            // Loads started so far less those ended in earlier waves: 10 - 0 = 10, 20 - 10 = 10,
            // 25 - 20 = 5.
            QCOMPARE(cache->runningCount(), startedAfterPass[wave] - wave * 10);
            QCOMPARE(order, keys.mid(0, startedAfterPass[wave]));
            // This step only ends the loads. The freed places are filled by the first step of the
            // next wave, hence nothing is running now.
            ticker().step(1);
            QCOMPARE(cache->runningCount(), 0);
        }
        QCOMPARE(complete.count(), 1);
    }

    void failuresGiveNoPictureAndNoCopy_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("useImageFile");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<bool>("pictureBody404");
        QTest::newRow("404") << "/images/items/missing-1.jpg" << false << true << false;
        QTest::newRow("404, raw file") << "/images/items/missing-2.jpg" << true << true << false;
        QTest::newRow("404 whose body is a picture") << "/images/items/gone.png" << false << true << true;
        QTest::newRow("corrupt body") << "/images/items/corrupt-1.jpg" << false << false << false;
        QTest::newRow("corrupt body, raw file") << "/images/items/corrupt-2.jpg" << true << false << false;
    }
    void failuresGiveNoPictureAndNoCopy()
    {
        QFETCH(QString, path);
        QFETCH(bool, useImageFile);
        QFETCH(bool, warns);
        QFETCH(bool, pictureBody404);
        // The body decodes perfectly well, so this row shows that the status 404 alone is enough
        // to refuse it. The reply is fetched from another path before the script takes effect.
        if (pictureBody404)
            m_sim->server().script(path, sim::SimReply::raw(served("/images/items/fine.png"), "image/png", 404), -1);
        const QString key = url(path);
        for (int run = 0; run < 2; ++run) {
            auto cache = newCache();
            // Has to be set up before the load, and the warning must consist of exactly the key.
            // QTest also fails the test if the announced message does not come.
            if (warns)
                QTest::ignoreMessage(QtWarningMsg, qPrintable(key));
            ImageDataToken *token = cache->getImageData(key, useImageFile);
            QSignalSpy change(token, &ImageDataToken::change);
            QSignalSpy complete(cache.get(), &ImageDataCache::complete);
            QVERIFY(pump([&] { return complete.count() == 1; }));
            // A failure is announced as well, once, so that a listener learns that the wait is
            // over even though the token stays empty.
            QCOMPARE(change.count(), 1);
            QVERIFY(token->source().isNull());
            QVERIFY(token->url().isEmpty());
            QCOMPARE(diskCopies(), QStringList());
            // Asked again in the same run: the same empty token, nothing starts.
            QCOMPARE(cache->getImageData(key, useImageFile), token);
            QCOMPARE(cache->waitingCount(), 0);
            // Nothing was kept, so the next run asks the server again.
            QCOMPARE(requestsFor(path), run + 1);
        }
    }

    // A picture whose reply is a redirect, here to a second back office: no picture, and nothing follows it.
    void redirectsAreNotFollowed()
    {
        // Has a request log of its own, in which a followed redirect would show up.
        lwtest::SimFixture second;
        const QString path = QStringLiteral("/images/items/moved.png");
        m_sim->server().script(
            path, sim::SimReply::redirect((second.baseUrl() + QStringLiteral("/images/items/fine.png")).toUtf8()));
        auto cache = newCache();
        const QString key = url(path);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(key));
        ImageDataToken *token = cache->getImageData(key);
        QSignalSpy complete(cache.get(), &ImageDataCache::complete);
        QVERIFY(pump([&] { return complete.count() == 1; }));
        QVERIFY(token->source().isNull());
        QCOMPARE(diskCopies(), QStringList());
        QCOMPARE(requestsFor(path), 1);
        QCOMPARE(second->requests().size(), 0);
    }

    void unreadableCopyIsReplaced()
    {
        const QString path = QStringLiteral("/images/items/000999.png");
        const QString key = url(path);
        const QString copy = m_dir->path() + "/images/" + ImageDataCacheLoader::getImageFileName(key, false);
        // No cache has run yet in this test, so the directory for the planted file is created
        // here.
        QVERIFY(QDir().mkpath(m_dir->path() + "/images"));
        {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A width of 16 needs 64 bytes for a row, and 4 follow. The zlib stream itself is
            // intact, so it is the content that has to be rejected.
            f.write(deflate(QByteArray::fromHex("00000010ffffffff"))); // shorter than one row
        }
        auto cache = newCache();
        ImageDataToken *token = cache->getImageData(key);
        QSignalSpy complete(cache.get(), &ImageDataCache::complete);
        QVERIFY(pump([&] { return complete.count() == 1; }));
        // The request proves that the bad file was not taken as the answer but led to a normal
        // load.
        QCOMPARE(requestsFor(path), 1);
        QVERIFY(!token->image().isNull());
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto decoded = ImageDataCacheLoader::decodeImageFile(f.readAll());
        QVERIFY(decoded);
        // The file under the same name now decodes to the very picture the token holds.
        QCOMPARE(*decoded, token->image());
    }

    void urlsThatDifferSlightlyGetTheirOwnCopies_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("samePicture");
        // The two pairs collapse to one name if "/" and "." or the scheme are dropped from it.
        QTest::newRow("slash against dot") << "https://127.0.0.1:%1/images/items/a.b.png"
                                           << "https://127.0.0.1:%1/images/items/a/b.png" << false;
        // Both addresses end up at the same path of the same simulator, so the pictures are equal
        // and only the copies must be separate.
        QTest::newRow("scheme") << "http://localhost:%1/images/items/s.png"
                                << "https://localhost:%1/images/items/s.png" << true;
    }
    void urlsThatDifferSlightlyGetTheirOwnCopies()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, samePicture);
        // The port of the simulator is known only at run time, so the addresses in the table leave
        // a gap for it.
        first = first.arg(m_sim->server().port());
        second = second.arg(m_sim->server().port());
        // The simulator speaks only TLS: the client is told to take http://localhost over TLS too.
        QNetworkAccessManager network;
        network.setStrictTransportSecurityEnabled(true);
        // The policy needs an expiry in the future, as an expired one has no effect. The host must
        // match the one in the addresses.
        network.addStrictTransportSecurityHosts(
            {QHstsPolicy(QDateTime::currentDateTimeUtc().addDays(1), {}, QStringLiteral("localhost"))});
        // The manager is declared ahead of the caches that use it and is therefore destroyed after
        // them.
        m_network = &network;

        QImage firstPicture, secondPicture;
        {
            auto cache = newCache();
            ImageDataToken *a = cache->getImageData(first);
            ImageDataToken *b = cache->getImageData(second);
            QVERIFY(a != b);
            QSignalSpy complete(cache.get(), &ImageDataCache::complete);
            QVERIFY(pump([&] { return complete.count() == 1; }));
            QCOMPARE(m_sim->server().requests().size(), 2);
            firstPicture = a->image();
            secondPicture = b->image();
            QVERIFY(!firstPicture.isNull());
            QVERIFY(!secondPicture.isNull());
            QCOMPARE(firstPicture == secondPicture, samePicture);
        }
        QCOMPARE(diskCopies().size(), 2);

        m_sim->server().clearRequests();
        auto cache = newCache();
        ImageDataToken *a = cache->getImageData(first);
        ImageDataToken *b = cache->getImageData(second);
        // One frame is enough: two loads fit into the ten places, and copies on disk are handed
        // over in the pass that starts them.
        ticker().step(1);
        QCOMPARE(a->image(), firstPicture);
        QCOMPARE(b->image(), secondPicture);
        // Without any request the pictures can only have come from the two files, and each key got
        // back its own.
        QCOMPARE(m_sim->server().requests().size(), 0);
        m_network = nullptr;
    }

    void keysThatNeverLoad()
    {
        auto cache = newCache();
        QSignalSpy progress(cache.get(), &ImageDataCache::progress);
        // An empty key gets no token at all, so callers have to expect null.
        QVERIFY(!cache->getImageData(QString()));
        // A key that is no web address does get a token, the same one each time, but it is not
        // queued and its source stays null.
        ImageDataToken *empty = cache->getImageData(QStringLiteral("empty"));
        QVERIFY(empty);
        QCOMPARE(cache->getImageData(QStringLiteral("empty")), empty);
        // A scheme in capitals holds no "http".
        ImageDataToken *caps = cache->getImageData(QStringLiteral("HTTPS://127.0.0.1/images/items/1.jpg"));
        QVERIFY(caps && caps != empty);
        ticker().step(3);
        // Three frames without a progress report show that neither key was put in the queue.
        QCOMPARE(progress.count(), 0);
        QVERIFY(empty->source().isNull());
        QVERIFY(caps->source().isNull());
        QCOMPARE(m_sim->server().requests().size(), 0);

        // Nothing to load: a pre-load completes at once, once.
        QSignalSpy complete(cache.get(), &ImageDataCache::complete);
        cache->precacheImages({});
        // No step of the ticker lies in between, so the signal is sent from within the call.
        // Listeners must be connected before it.
        QCOMPARE(complete.count(), 1);
        cache->precacheImages({QStringLiteral("empty"), QStringLiteral("sku-2")});
        QCOMPARE(complete.count(), 2);
    }

    void largePreloadKeepsReplyFiles()
    {
        auto cache = newCache();
        const QString before = url("/images/items/before.jpg");
        // Asked for before the pre-load and without the raw flag, so this key is already set to
        // become a decoded picture.
        ImageDataToken *asBitmap = cache->getImageData(before);
        QStringList keys;
        for (int i = 0; i < 998; ++i)
            keys << QStringLiteral("sku-%1").arg(i);
        const QString fresh = url("/images/items/fresh.jpg");
        keys << fresh << before;
        // 998 keys that are no addresses plus two that are make 1000, just enough for the pre-load
        // to switch to raw files. One key fewer would test the other case.
        QCOMPARE(keys.size(), ImageDataCache::RawFileThreshold);
        QSignalSpy complete(cache.get(), &ImageDataCache::complete);
        cache->precacheImages(keys);
        // Two of the keys are real addresses, so completion has to wait for them.
        QCOMPARE(complete.count(), 0);
        QVERIFY(pump([&] { return complete.count() == 1; }));
        ImageDataToken *asFile = cache->getImageData(fresh);
        // A string means the address of a file; a decoded picture would be a QImage. This call
        // does not ask for raw mode, so the choice was made by the pre-load.
        QCOMPARE(asFile->source().metaType(), QMetaType::fromType<QString>());
        QVERIFY(asFile->source().toString().endsWith(QLatin1String(".file")));
        // The key asked for earlier was in the large list too, yet it kept the form of its first
        // request.
        QVERIFY(!asBitmap->image().isNull());
    }

    void imageElementShowsToken()
    {
        auto cache = newCache();
        ImageDataToken *token = cache->getImageData(url("/images/items/shown.png"));
        QSignalSpy complete(cache.get(), &ImageDataCache::complete);
        QVERIFY(pump([&] { return complete.count() == 1; }));

        lwtest::QmlTestWindow w;
        // The provider has to be known to the engine before an Image is given a token's url, or
        // the address could not be resolved.
        brenlo::ImageDataProvider::install(&w.engine());
        std::unique_ptr<QObject> image(w.create("Image { }"));
        QVERIFY(image);
        image->setProperty("source", token->url());
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), token->image().size());

        // A token of one's own, with a picture set by its holder, shows the same way.
        ImageDataToken own(QStringLiteral("bitmapData"));
        QImage red(8, 4, QImage::Format_ARGB32);
        red.fill(Qt::red);
        own.setSource(QVariant::fromValue(red));
        image->setProperty("source", own.url());
        // 8 x 4 is the size of the red picture, so reaching it shows that the element has moved on
        // from the earlier one. Loading may take a moment, hence the retrying check.
        QTRY_COMPARE(image->property("sourceSize").toSize(), QSize(8, 4));
    }
};

LW_TEST_MAIN(TestImageDataCache)
#include "tst_imagedatacache.moc"
