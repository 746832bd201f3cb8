// The desktop player under the media backend CTest names (QT_MEDIA_BACKEND): the video panel plays
// a live stream and a three-file clip from the simulated camera server into a video sink, and the
// frames are the files' own, 160x120 of each file's colour in order, then the end of the media.
#include "TestSupport.h"

#include "CameraServer.h"
#include "app/views/krv/KRVVideoGroup.h"
#include "platform/media/QtMediaPlayer.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QVideoFrame>
#include <QVideoSink>

using namespace ledgerwick;

namespace {

QString colourOf(const QImage &image)
{
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    const int r = c.red(), g = c.green(), b = c.blue();
    if (r > 180 && g > 180 && b < 90)
        return QStringLiteral("yellow");
    if (r > 160 && g < 90 && b < 90)
        return QStringLiteral("red");
    if (g > 90 && r < 90 && b < 90)
        return QStringLiteral("green");
    if (b > 160 && r < 90 && g < 90)
        return QStringLiteral("blue");
    return c.name();
}

/** The colours the sink saw, each run of one colour once, and the frame sizes. */
struct Frames
{
    QStringList colours;
    QList<QSize> sizes; // each size once
    int count = 0;

    explicit Frames(QVideoSink &sink)
    {
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink, [this](const QVideoFrame &frame) {
            if (!frame.isValid())
                return;
            const QImage image = frame.toImage();
            if (image.isNull())
                return;
            ++count;
            if (!sizes.contains(image.size()))
                sizes.append(image.size());
            const QString c = colourOf(image);
            if (colours.isEmpty() || colours.last() != c)
                colours.append(c);
        });
    }
};

} // namespace

class TestMediaPlayback : public QObject
{
    Q_OBJECT
    lwtest::SimFixture sim;
    platform::QtMediaPlayers players;
    QString base;

private slots:
    void initTestCase()
    {
        const quint16 port = sim->startCameras(0);
        QVERIFY(port != 0);
        base = QStringLiteral("http://127.0.0.1:%1").arg(port);
        qInfo() << "media backend:" << qEnvironmentVariable("QT_MEDIA_BACKEND", QStringLiteral("(default)"));
        // Offscreen there is no GPU: the first frame converted says so once.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No RHI backend")));
        QVideoFrame probe(QVideoFrameFormat(QSize(16, 16), QVideoFrameFormat::Format_YUV420P));
        (void)probe.toImage();
    }

    void clipFileAfterFile()
    {
        QVideoSink sink;
        Frames frames(sink);
        KRVVideoGroup video;
        video.setServices(&players, nullptr, nullptr);
        video.setVideoSink(&sink);
        const QString clip = base + QStringLiteral("/clips/101-00010/");
        video.setCameraData(QVariantMap {{QStringLiteral("num"), QStringLiteral("1")},
            {QStringLiteral("paths"), QStringList {clip + "1.ts", clip + "2.ts", clip + "3.ts"}}});
        QVERIFY(video.player());
        QSignalSpy ended(video.player(), &platform::IMediaPlayer::ended);
        QVERIFY(QTest::qWaitFor([&] { return ended.size() == 3; }, 30000));
        QCOMPARE(video.currentPathNum(), 2);
        QCOMPARE(frames.colours, sim::CameraServer::clipColours());
        QCOMPARE(frames.sizes, QList<QSize> {QSize(160, 120)});
        // After the last file nothing more is loaded.
        QTest::qWait(300);
        QCOMPARE(ended.size(), 3);
        QCOMPARE(video.player()->source(), QUrl(clip + "3.ts"));
        video.destroy();
    }

    void liveStream()
    {
        QVideoSink sink;
        Frames frames(sink);
        QObject owner;
        auto *player = players.create(platform::IMediaPlayer::Kind::Stream, &owner);
        player->setVideoSink(&sink);
        QSignalSpy loaded(player, &platform::IMediaPlayer::loaded);
        QSignalSpy ended(player, &platform::IMediaPlayer::ended);
        connect(player, &platform::IMediaPlayer::loaded, player, &platform::IMediaPlayer::play);
        player->load(QUrl(base + QStringLiteral("/hls/101/cam0/index.m3u8")));
        QVERIFY(QTest::qWaitFor([&] { return ended.size() == 1; }, 30000));
        QCOMPARE(loaded.size(), 1);
        QVERIFY(frames.count > 0);
        QCOMPARE(frames.colours, QStringList {QStringLiteral("yellow")});
        QCOMPARE(frames.sizes, QList<QSize> {QSize(160, 120)});
        player->close();
    }
};

LW_TEST_MAIN(TestMediaPlayback)
#include "tst_mediaplayback.moc"
