// The drawn UPC-A symbol: its modules, size and labels, one layout per polish, and the drawing
// read back by a barcode decoder at the sizes the screens use.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/BarCode/UPC.h"
#include "app/utils/UPCAGenerator.h"

#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QPainter>

using namespace ledgerwick;

namespace {

// The GS1 tables written out, independent of the code under test.
const char *const L[10]
    = {"0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011", "0110111", "0001011"};
const char *const R[10]
    = {"1110010", "1100110", "1101100", "1000010", "1011100", "1001110", "1010000", "1000100", "1001000", "1110100"};

QString expectedModules(const QString &code)
{
    QString m = QStringLiteral("101");
    for (int i = 0; i < 6 && i < code.size(); ++i)
        m += code.at(i).isDigit() ? QLatin1String(L[code.at(i).digitValue()]) : QLatin1String("0000000");
    m += QStringLiteral("01010");
    for (int i = 6; i < 12 && i < code.size(); ++i)
        m += code.at(i).isDigit() ? QLatin1String(R[code.at(i).digitValue()]) : QLatin1String("0000000");
    return m + QStringLiteral("101");
}

QImage draw(
    const QString &code, double stretch, bool label = false, int height = UPC::DefaultHeight, QColor ground = Qt::white)
{
    const UPC::Layout l = UPC::layout(code);
    QImage image(qCeil(l.width * stretch), height, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    p.scale(stretch, 1);
    UPC::drawSymbol(p, code, height, label);
    return image;
}

QString decode(const QImage &symbol)
{
    QImage grey = symbol.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::UPCA);
    const ZXing::Result r = ZXing::ReadBarcode(ZXing::ImageView(grey.constBits(), grey.width(), grey.height(),
                                                   ZXing::ImageFormat::Lum, int(grey.bytesPerLine())),
        hints);
    return r.isValid() ? QString::fromStdString(r.text()) : QString();
}

int darkPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++n;
    return n;
}

} // namespace

class TestUPC : public QObject
{
    Q_OBJECT

private slots:
    void modules_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("width");
        QTest::newRow("full code") << "036000291452" << 115;
        QTest::newRow("all digits") << "123456789012" << 115;
        QTest::newRow("longer: only 12 drawn") << "03600029145299" << 115;
        QTest::newRow("short: left half only") << "03600" << 20 + 3 + 35 + 5 + 3;
        QTest::newRow("seven: one right digit") << "0360002" << 20 + 3 + 42 + 5 + 7 + 3;
        QTest::newRow("empty: guards only") << "" << 20 + 11;
        QTest::newRow("letters stay white") << "03600A29145B" << 115;
    }
    void modules()
    {
        QFETCH(QString, code);
        QFETCH(int, width);
        const UPC::Layout l = UPC::layout(code);
        QCOMPARE(l.modules, expectedModules(code.left(12)));
        QCOMPARE(l.width, width);
        QCOMPARE(l.centre, 10 + 3 + 7 * int(qMin<qsizetype>(6, code.size())));
        // The drawing has exactly those modules between two white quiet zones.
        const QImage image = draw(code, 1, false, UPC::DefaultHeight, Qt::red); // red shows what is left out
        QCOMPARE(image.width(), width);
        for (int row : {0, UPC::DefaultHeight - 1}) {
            QString drawn;
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixel(x, row) == qRgb(0, 0, 0)    ? QLatin1Char('1')
                    : image.pixel(x, row) == qRgb(255, 255, 255) ? QLatin1Char('0')
                                                                 : QLatin1Char('?');
            QCOMPARE(drawn, QString(10, QLatin1Char('0')) + l.modules + QString(10, QLatin1Char('0')));
        }
    }

    // The item: text upper-cased, 115 x 54 by default, laid out once however many properties changed.
    void itemSizeAndOneLayoutPerPolish()
    {
        lwtest::QmlTestWindow w;
        auto *upc = w.create<UPC>("L.UPC {}");
        QVERIFY(upc);
        upc->setBarCodeText(QStringLiteral("03600a29145b"));
        upc->setBarCodeHeight(80);
        upc->setAddLabel(true);
        upc->setQuietZone(12);
        QCOMPARE(upc->barCodeText(), QStringLiteral("03600A29145B"));
        QCOMPARE(upc->drawCount(), 0);
        QTRY_COMPARE(upc->drawCount(), 1);
        QCOMPARE(upc->implicitWidth(), 24 + 95);
        QCOMPARE(upc->implicitHeight(), 80);
        QCOMPARE(upc->centerPosition(), 12 + 45);
        upc->setQuietZone(10);
        upc->setBarCodeHeight(54);
        upc->setBarCodeText(QStringLiteral("036000291452"));
        QTRY_COMPARE(upc->drawCount(), 2);
        QCOMPARE(upc->size(), QSizeF(115, 54));
        // Setting what it already holds changes nothing.
        upc->setBarCodeText(QStringLiteral("036000291452"));
        upc->setAddLabel(true);
        QTest::qWait(50);
        QCOMPARE(upc->drawCount(), 2);
        // A null text is refused: the symbol stays.
        QTest::ignoreMessage(QtWarningMsg, "UPC: a null code cannot be drawn");
        upc->setBarCodeText(QString());
        QCOMPARE(upc->barCodeText(), QStringLiteral("036000291452"));
        // What the window shows is the drawing.
        const QImage shot = w.window().grabWindow();
        QVERIFY(!shot.isNull());
        const QPointF origin = upc->mapToScene(QPointF(0, 0));
        const qreal dpr = shot.devicePixelRatio();
        const int y = int((origin.y() + 20) * dpr);
        QCOMPARE(qGray(shot.pixel(int((origin.x() + 10.5) * dpr), y)), 0); // left guard, 1
        QCOMPARE(qGray(shot.pixel(int((origin.x() + 11.5) * dpr), y)), 255); // left guard, 0
    }

    // The item card's symbol: no label, height 130, stretched 2.4 times; what the window shows
    // decodes to the same digits. LW_SHOT_DIR keeps the picture.
    void itemCardSymbolOnScreen()
    {
        lwtest::QmlTestWindow w(QSize(400, 220));
        auto *upc = w.create<UPC>("L.UPC { x: 40; y: 40; barCodeText: \"036000291452\"; barCodeHeight: 130;"
                                  " transform: Scale { xScale: 2.4 } }");
        QVERIFY(upc);
        QTRY_COMPARE(upc->drawCount(), 1);
        QTest::qWait(50);
        const QImage shot = w.window().grabWindow();
        if (const QByteArray dir = qgetenv("LW_SHOT_DIR"); !dir.isEmpty())
            shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/upc-2.4x.png"));
        QImage page(shot.size(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter(&page).drawImage(0, 0, shot);
        QCOMPARE(decode(page), QStringLiteral("036000291452"));
    }

    // Labels: the first and last digit beside the guards, 2-6 and 7-11 in white boxes over the bars' foot.
    void labels()
    {
        const QString code = QStringLiteral("036000291452");
        const QImage bare = draw(code, 1, false);
        const QImage labelled = draw(code, 1, true);
        const int foot = UPC::DefaultHeight - 10;
        const UPC::Layout l = UPC::layout(code);
        // The quiet zones stay white above the labels and hold a digit at the foot.
        QCOMPARE(darkPixels(labelled, QRect(0, 0, 10, foot)), 0);
        QVERIFY(darkPixels(labelled, QRect(0, foot, 10, 10)) > 0);
        QVERIFY(darkPixels(labelled, QRect(l.width - 10, foot, 10, 10)) > 0);
        QCOMPARE(darkPixels(bare, QRect(0, foot, 10, 10)), 0);
        // Over each half the bars give way to a white box with a few dark digit pixels.
        for (const QRect box : {QRect(20, foot, 35, 10), QRect(l.centre + 4, foot, 35, 10)}) {
            const int under = darkPixels(labelled, box);
            QVERIFY2(under > 0 && under < darkPixels(bare, box) / 2, qPrintable(QString::number(under)));
        }
        // The bars above the boxes are untouched.
        QCOMPARE(labelled.copy(0, 0, l.width, foot), bare.copy(0, 0, l.width, foot));
    }

    void decodesToTheSameDigits_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("stretch");
        QTest::addColumn<bool>("label");
        const QStringList bodies = {"03600029145", "12345678901", "07200000000", "01234567890", "88888888888",
            "04963406001", "76183000001", "00000000123"};
        for (const QString &b : bodies) {
            const QString full = UPCAGenerator::toProductCodeWithCheckDigit(b, UPCAGenerator::CODE_UPCA);
            QTest::addRow("%s 1x", qPrintable(full)) << full << 1.0 << false;
            QTest::addRow("%s 2.4x", qPrintable(full)) << full << 2.4 << false;
            QTest::addRow("%s 1x labelled", qPrintable(full)) << full << 1.0 << true;
        }
        QTest::newRow("receipt: 3x, height 80") << "036000291452" << 3.0 << false;
    }
    void decodesToTheSameDigits()
    {
        QFETCH(QString, code);
        QFETCH(double, stretch);
        QFETCH(bool, label);
        const QImage symbol = draw(code, stretch, label, stretch == 3.0 ? 80 : UPC::DefaultHeight);
        // A margin as the screen gives it, so the quiet zones are not the image's edge.
        QImage page(symbol.width() + 40, symbol.height() + 40, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter(&page).drawImage(20, 20, symbol);
        QCOMPARE(decode(page), code);
    }
};

LW_TEST_MAIN(TestUPC)
#include "tst_upc.moc"
