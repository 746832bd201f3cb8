// multipart/form-data bodies as golden bytes, and the JPEG upload against the simulated back office.
#include "TestSupport.h"

#include "app/controller/pictures/BitmapImageUploadController.h"
#include "app/controller/pictures/UploadPostHelper.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/services/impl/Service.h"
#include "platform/media/JpegEncoder.h"
#include "platform/ticker/FrameTicker.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSignalSpy>

using namespace ledgerwick;

namespace {

// Turns a readable template into body bytes: "--B\nX" becomes "--", the 32 boundary letters, CR LF
// and "X". The boundary is all lower case, so inserting it brings in no new "B". A template must
// hold no other capital "B" and no ready-made CR LF, which would become CR CR LF; raw file bytes
// are therefore joined on outside this function.
QByteArray golden(QByteArray text)
{
    // Written with "\n" and "B" for readability: the body has CR LF and the run's boundary.
    text.replace("\n", "\r\n");
    text.replace("B", UploadPostHelper::getBoundary().toLatin1());
    return text;
}

// Encodes in memory with Qt's own writer, giving upload() reference bytes that do not come from
// the controller under test.
QByteArray jpegOf(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

} // namespace

class TestUploadPostHelper : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        ticker.reset();
        ticker.setManual(true);
        // Clearing before each test and row makes the request counts refer to that run alone.
        sim->server().clearRequests();
    }
    void cleanup()
    {
        ticker.setManual(false);
        // Undoes the override that uploadWithoutPicture() sets, so whether an encoder is available
        // is again decided without the test's help. It happens here because cleanup also runs
        // after a failed check.
        platform::JpegEncoder::setAvailableOverride(std::nullopt);
    }

    void boundary()
    {
        const QString b = UploadPostHelper::getBoundary();
        QCOMPARE(b.size(), 32);
        // The accepted range ends at 'y', so a 'z' fails too.
        for (QChar c : b)
            QVERIFY2(c >= u'a' && c <= u'y', qPrintable(b));
        // One boundary for the run, in every body and header.
        QCOMPARE(UploadPostHelper::getBoundary(), b);
        QCOMPARE(UploadPostHelper::contentType(), "multipart/form-data; boundary=" + b);
        QVERIFY(UploadPostHelper::getPostDataFields({{"a", "1"}}).contains(b.toLatin1()));
    }

    void bodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        // The number 101 is written as decimal text. Fields keep the order of the list, and the
        // last value is followed by one line break and the closing delimiter.
        QTest::newRow("two fields") << UploadPostHelper::getPostDataFields(
            {{"action", "setvendor"}, {"stationid", 101}})
                                    << golden("--B\nContent-Disposition: form-data; name=\"action\"\n\nsetvendor\n"
                                              "--B\nContent-Disposition: form-data; name=\"stationid\"\n\n101\n--B--");
        // With no fields only the closing delimiter is left: 2 + 32 + 2 = 36 bytes.
        QTest::newRow("no fields") << UploadPostHelper::getPostDataFields({}) << golden("--B--");
        // Values go out as UTF-8: U+00E9 becomes C3 A9 and U+041C becomes D0 9C.
        QTest::newRow("non-ASCII value")
            << UploadPostHelper::getPostDataFields({{"vendor", QStringLiteral("Caf\u00e9 \u041c")}})
            << golden("--B\nContent-Disposition: form-data; name=\"vendor\"\n\nCaf\xc3\xa9 \xd0\x9c\n--B--");
        // The length is given because the first byte is zero and would otherwise end the string at
        // once. The content holds a line break and "--B" to show that file bytes pass through
        // unchanged; it is added outside golden(), which would rewrite both.
        const QByteArray file("\x00\xff\r\n--B", 7);
        // Without a field list the form starts with Filename, and the file part falls back to the
        // name Filedata and the type application/octet-stream. Two line breaks, not one, separate
        // the file's bytes from the next delimiter.
        QTest::newRow("file form of an empty map")
            << UploadPostHelper::getPostData(QStringLiteral("itemImage"), file)
            << golden("--B\nContent-Disposition: form-data; name=\"Filename\"\n\nitemImage\n"
                      "--B\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"itemImage\"\n"
                      "Content-Type: application/octet-stream\n\n")
                + file + golden("\n\n--B\nContent-Disposition: form-data; name=\"Upload\"\n\nSubmit Query\n--B--");
        // Only the file part takes the given name and type; the Filename and Upload fields keep
        // theirs. The file name U+0444 appears twice, both times as the UTF-8 bytes D1 84.
        QTest::newRow("file form, own part name and type, non-ASCII file name")
            << UploadPostHelper::getPostData(
                   QStringLiteral("\u0444.jpg"), QByteArray("JPG"), nullptr, QStringLiteral("photo"), "image/jpeg")
            << golden("--B\nContent-Disposition: form-data; name=\"Filename\"\n\n\xd1\x84.jpg\n"
                      "--B\nContent-Disposition: form-data; name=\"photo\"; filename=\"\xd1\x84.jpg\"\n"
                      "Content-Type: image/jpeg\n\nJPG\n\n"
                      "--B\nContent-Disposition: form-data; name=\"Upload\"\n\nSubmit Query\n--B--");
    }
    void bodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        QCOMPARE(body, expected);
        QVERIFY(!body.endsWith("\r\n"));
    }

    // The caller's field list holds `Filename` afterwards, and its fields come first.
    void filenameAddedToCallersFields()
    {
        UploadPostHelper::Fields fields {{"type", "media_lib"}};
        const QByteArray body = UploadPostHelper::getPostData(QStringLiteral("itemImage"), "X", &fields);
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields.last().first, QStringLiteral("Filename"));
        QCOMPARE(fields.last().second.toString(), QStringLiteral("itemImage"));
        // Comparing the start is enough for the field order; the file part and the closing field
        // are covered by bodies().
        QVERIFY(body.startsWith(golden("--B\nContent-Disposition: form-data; name=\"type\"\n\nmedia_lib\n"
                                       "--B\nContent-Disposition: form-data; name=\"Filename\"\n\nitemImage\n")));
    }

    void upload()
    {
        brenlo::Service service;
        service.setEndpoint(sim->baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        // The server issues this token itself; the Authorization check at the end shows that
        // uploads carry credentials.
        service.setAuthorizationToken(sim->server().issueToken(sim->server().demoEmail()));
        BitmapImageUploadController controller(&service);
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(QColor(200, 40, 90));

        QVariant result;
        bool faulted = false;
        controller.upload(sim->baseUrl() + "/echo/items/0/images?type=media_lib", picture, "itemImage")
            ->onResult([&](const QVariant &v) { result = v; })
            .onFault([&] { faulted = true; });
        QVERIFY(QTest::qWaitFor(
            [&] {
                ticker.step();
                // A fault ends the wait as well, so a failed upload is reported at once and not
                // after 10 s.
                return result.isValid() || faulted;
            },
            10000));
        QVERIFY(!faulted);
        // The result is the reply's data (here the echo of the request).
        QCOMPARE(result.toMap().value("method").toString(), QStringLiteral("POST"));
        // The log is searched by path alone, although the request was sent with a query.
        const auto received = sim->server().requestsTo("/echo/items/0/images");
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].method, QByteArray("POST"));
        QCOMPARE(received[0].header("Content-Type"), UploadPostHelper::contentType().toLatin1());
        // Byte equality fixes several things together: JPEG quality 85, the file name "itemImage",
        // the default part name and type, and the one boundary that both bodies share.
        QCOMPARE(received[0].body, UploadPostHelper::getPostData("itemImage", jpegOf(picture, 85)));
        QVERIFY(received[0].header("Authorization").startsWith("Bearer "));
    }

    // No picture, a null one, or no encoder: failed at once, nothing sent, no value.
    void uploadWithoutPicture_data()
    {
        // A QVariant column can tell "no value" from a valid variant that holds a null image.
        QTest::addColumn<QVariant>("picture");
        QTest::addColumn<bool>("encoder");
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        QTest::newRow("none") << QVariant() << true;
        QTest::newRow("null picture") << QVariant(QImage()) << true;
        // The picture itself is usable, so only the missing encoder can cause this failure.
        QTest::newRow("no encoder") << QVariant(red) << false;
    }
    void uploadWithoutPicture()
    {
        QFETCH(QVariant, picture);
        QFETCH(bool, encoder);
        // Forcing the encoder to be available in the first two rows leaves the picture as the only
        // reason to fail.
        platform::JpegEncoder::setAvailableOverride(encoder);
        brenlo::Service service;
        service.setEndpoint(sim->baseUrl());
        BitmapImageUploadController controller(&service);
        brenlo::OperationToken *token = controller.upload(sim->baseUrl() + "/echo/up", picture);
        QVERIFY(token->completedFault());
        QVERIFY(token->fault().isNull());
        // Frames and an event pass give a wrongly queued request the chance to leave before the
        // queue and the server's log are checked.
        ticker.step(3);
        QCoreApplication::processEvents();
        QVERIFY(service.queue().isEmpty());
        QVERIFY(sim->server().requestsTo("/echo/up").isEmpty());
    }
};

LW_TEST_MAIN(TestUploadPostHelper)
#include "tst_uploadposthelper.moc"
