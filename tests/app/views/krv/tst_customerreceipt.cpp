// The customer receipt of an ordering-product order: its money texts, the composed lines against
// golden files, the image (size, white margins, the code read back) and the bundle's texts.
#include "TestSupport.h"

#include "app/utils/Localization.h"
#include "app/valueObjects/api/ApiOrderItemVO.h"
#include "app/valueObjects/api/ApiOrderVO.h"
#include "app/views/krv/receiptPrinting/CurrencyUtil.h"
#include "app/views/krv/receiptPrinting/CustomerReceiptDocument.h"
#include "app/views/krv/receiptPrinting/InvoiceCartIngredientRenderer3Inches.h"
#include "app/views/krv/receiptPrinting/RecipeListItemRenderer3Inches.h"
#include "brenlo/json/ObjectMapper.h"
#include "platform/ticker/FrameTicker.h"

#include <ZXing/ReadBarcode.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace ledgerwick;
using brenlo::ObjectMapper;

namespace {

// The directory macro is a string literal joined at compile time, so golden files are read from,
// and rewritten in, the source tree rather than the build directory.
QString dataPath(const QString &name)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/receipt/") + name;
}

// Reads and parses the whole file anew on each call, so no state passes between tests. A file that
// can't be opened aborts the run, as nothing after it could be meaningful; text that doesn't parse
// gives an empty object instead.
QJsonObject fixtures()
{
    QFile f(dataPath(QStringLiteral("orders.json")));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing receipt fixtures");
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Takes one named order out of the fixtures and sends it back through JSON text, so the mapper
// gets bytes as it would from a reply. A name that isn't in the fixtures becomes the text {}
// rather than an error. The cast is unchecked and holds only because the meta-object passed is
// that of the same type.
api::OrderVO *order(const QString &name, QObject *owner)
{
    const QByteArray json = QJsonDocument(fixtures().value(name).toObject()).toJson(QJsonDocument::Compact);
    QString error;
    auto *o
        = static_cast<api::OrderVO *>(ObjectMapper::mapObject(json, &api::OrderVO::staticMetaObject, &error, owner));
    if (!o)
        qWarning() << "mapping failed:" << error;
    return o;
}

// Maps inline JSON to an order item. Unlike order(), it drops the mapper's error text, so a
// failure here is not logged.
api::OrderItemVO *item(const QByteArray &json, QObject *owner)
{
    QString error;
    return static_cast<api::OrderItemVO *>(
        ObjectMapper::mapObject(json, &api::OrderItemVO::staticMetaObject, &error, owner));
}

// Finds the totals as the first text line with an indent of 20 and splits it into rows, since all
// totals share one multi-line text. The indent is the only mark looked for: if the composer
// changes it, this returns an empty list.
QStringList totalsRows(const QList<ReceiptLine> &lines)
{
    for (const ReceiptLine &l : lines)
        if (l.kind == ReceiptLine::Kind::Text && l.indent == 20)
            return l.text.split(QLatin1Char('\n'));
    return {};
}

// Reads a UPC-A code back from the image and gives an empty string when none is found. The view
// points into the pixels of grey without copying them, so grey must live until the read is over.
// The row stride is passed because QImage may pad its scan lines.
QString decode(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::UPCA);
    const ZXing::Result r = ZXing::ReadBarcode(ZXing::ImageView(grey.constBits(), grey.width(), grey.height(),
                                                   ZXing::ImageFormat::Lum, int(grey.bytesPerLine())),
        hints);
    return r.isValid() ? QString::fromStdString(r.text()) : QString();
}

// Compares each pixel of the area with opaque white, so a transparent pixel doesn't count as
// white. QRect's bottom() and right() are inclusive, hence the <=: an area at x 576 with width 20
// covers columns 576 to 595.
bool allWhite(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and feeds a slot from the one of
// the same name ending in _data. The language and the frame ticker are process-wide, so a test
// that changes them changes them for those after it.
class TestCustomerReceipt : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts below are English, so the language is set first. With the ticker in
    // manual mode a frame passes only on step(), which lets a test look at a document between the
    // request and its image.
    void initTestCase()
    {
        QVERIFY(Localization::apply(QStringLiteral("en_US")));
        platform::FrameTicker::instance().setManual(true);
    }
    // The ticker is a shared instance, so the manual mode is taken back at the end.
    void cleanupTestCase() { platform::FrameTicker::instance().setManual(false); }

    void currency_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("symbol");
        QTest::addColumn<QString>("expected");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("bracketed text, no symbol") << QVariant("($1,234.50)") << false << "-1,234.50";
        QTest::newRow("bracketed text") << QVariant("($1,234.50)") << true << "-$1,234.50";
        // An unclosed bracket makes the text unreadable as an amount: the expected result is zero,
        // not 12.50.
        QTest::newRow("one bracket only stays positive") << QVariant("(12.5") << true << "$0.00";
        // This text passes through unchanged and without a symbol, while other unreadable text,
        // such as "abc" below, becomes zero.
        QTest::newRow("n/a") << QVariant("n/a") << true << "n/a";
        QTest::newRow("empty text") << QVariant("") << true << "$0.00";
        QTest::newRow("none") << QVariant() << true << "$0.00";
        QTest::newRow("NaN") << QVariant(nan) << false << "0.00";
        // The sign must come from comparing the value with zero, not from its sign bit, or this
        // would print as -$0.00.
        QTest::newRow("negative zero") << QVariant(-0.0) << true << "$0.00";
        QTest::newRow("grouped text") << QVariant("$1,000") << true << "$1,000.00";
        QTest::newRow("not a number") << QVariant("abc") << true << "$0.00";
        QTest::newRow("number") << QVariant(12.5) << false << "12.50";
        // 0.125 is exact in binary, so this is a true tie: rounding half to even would give 0.12.
        QTest::newRow("rounds half up") << QVariant(0.125) << true << "$0.13";
        QTest::newRow("negative number") << QVariant(-1234.5) << true << "-$1,234.50";
        QTest::newRow("millions") << QVariant(1234567.891) << false << "1,234,567.89";
    }
    void currency()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, symbol);
        QFETCH(QString, expected);
        QCOMPARE(CurrencyUtil::format(value, symbol), expected);
    }

    // The receipt folds its texts to ASCII, so money reads the same in every language.
    void currencyInEveryLanguage()
    {
        // en_US has to stay last in the list, because the language set here remains in force and
        // later tests compare English texts.
        for (const char *locale : {"es_ES", "fr_FR", "de_DE", "it_IT", "pt_PT", "ru_RU", "en_US"}) {
            QVERIFY(Localization::apply(QString::fromLatin1(locale)));
            QCOMPARE(CurrencyUtil::format(QStringLiteral("($1,234.50)")), QStringLiteral("-$1,234.50"));
            QCOMPARE(CurrencyUtil::format(1234.5, false), QStringLiteral("1,234.50"));
        }
    }

    void bundleHasEveryKeyInEveryLanguage()
    {
        // Pins the number of keys, so a key added to or taken from the bundle must be matched
        // here. It also keeps the loop below from passing on an empty list.
        QCOMPARE(CustomerReceiptDocument::bundleKeys().size(), 20);
        for (const char *locale : {"es_ES", "fr_FR", "de_DE", "it_IT", "pt_PT", "ru_RU", "en_US"}) {
            QVERIFY(Localization::apply(QString::fromLatin1(locale)));
            for (const QString &key : CustomerReceiptDocument::bundleKeys()) {
                const QByteArray id = "CustomerReceipt." + key.toUtf8();
                // qtTrId returns the id itself when it finds no translation, so a result equal to
                // the id means the key is missing in this language.
                const QString raw = qtTrId(id.constData());
                QVERIFY2(raw != QLatin1String(id), qPrintable(QString::fromLatin1(locale) + ' ' + key));
                // Nothing of a text may vanish in the folding.
                const QString safe = CustomerReceiptDocument::getSafeString(CustomerReceiptDocument::Bundle, key);
                QVERIFY2(!safe.trimmed().isEmpty(), qPrintable(QString::fromLatin1(locale) + ' ' + key));
                // Folding must replace one character by one: equal lengths catch a dropped letter
                // as well as one spelled out as two.
                QCOMPARE(safe.size(), raw.size());
            }
        }
        // Relies on the loop above ending with en_US.
        QCOMPARE(CustomerReceiptDocument::getSafeString(QStringLiteral("CustomerReceipt"), QStringLiteral("total")),
            QStringLiteral("Total"));
    }

    void labelValueLines_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // Label and value are padded to 49 columns and two spaces follow: 5 + 39 + 5 = 49, and 51
        // with the tail.
        QTest::newRow("5 and 12.50: 39 spaces")
            << "Total"
            << "12.50" << QStringLiteral("Total") + QString(39, ' ') + QStringLiteral("12.50  ");
        // 40 + 9 already fills the 49 columns, which would leave no gap. One space is kept all the
        // same, so the line grows to 52 characters instead of running label and value together.
        QTest::newRow("exactly 49: one space") << QString(40, 'a') << "123456789" << QString(40, 'a') + " 123456789  ";
        QTest::newRow("over 49: one space") << QString(45, 'a') << "12.50" << QString(45, 'a') + " 12.50  ";
    }
    void labelValueLines()
    {
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const QString line = CustomerReceiptDocument::labelValueLine(label, value);
        QCOMPARE(line, expected);
        // Only below 49 characters is there room for padding, so only then are the length of 51
        // and the value's end at column 49 fixed. The indexOf check needs a label that doesn't
        // contain the value.
        if (label.size() + value.size() < 49) {
            QCOMPARE(line.size(), 51);
            QCOMPARE(line.indexOf(value) + value.size(), 49);
        }
    }

    void entryModes_data()
    {
        QTest::addColumn<QString>("extData");
        QTest::addColumn<QString>("code");
        QTest::newRow("top level") << "<PLEntryMode>2</PLEntryMode>"
                                   << "2";
        // The element is found at any depth, beside attributes, and the blanks around its text are
        // trimmed.
        QTest::newRow("at depth") << "<A><B x='1'><PLEntryMode> 1 </PLEntryMode></B></A>"
                                  << "1";
        QTest::newRow("none") << "<Other>3</Other>"
                              << "";
        QTest::newRow("plain text") << "no xml"
                                    << "";
        // The 2 has been read before the missing end tag shows up, yet the result is empty: a code
        // counts only once the whole text has proved well-formed.
        QTest::newRow("not well-formed") << "<PLEntryMode>2"
                                         << "";
        // Set between <xml> and </xml>, this text would make three top-level elements, which isn't
        // well-formed XML. The 3 must therefore not be taken as the code.
        QTest::newRow("breaking out of the root") << "</xml><PLEntryMode>3</PLEntryMode><xml>"
                                                  << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void entryModes()
    {
        QFETCH(QString, extData);
        QFETCH(QString, code);
        QCOMPARE(CustomerReceiptDocument::entryModeCode(extData), code);
    }

    void itemRows_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QStringList>("ingredients"); // qty|name|price
        QTest::newRow("no price") << QByteArray(R"({"name":"A","quantity":1})") << "1"
                                  << "0.00" << QStringList();
        // A promo_id of "0" means no promotion, so the price of 3 stands although a new price of 1
        // is present.
        QTest::newRow("promo 0 keeps the price")
            << QByteArray(R"({"name":"A","quantity":2,"price":3,"new_price":1,"promo_id":"0"})") << "2"
            << "3.00" << QStringList();
        QTest::newRow("promo takes the new price")
            << QByteArray(R"({"name":"A","quantity":0.5,"price":3,"new_price":1,"promo_id":"9"})") << "0.5"
            << "1.00" << QStringList();
        // A promotion without new_price falls back to the normal price rather than to zero.
        QTest::newRow("promo without a new price")
            << QByteArray(R"({"name":"A","quantity":1,"price":3,"promo_id":"9"})") << "1"
            << "3.00" << QStringList();
        // A base ingredient gets a row only when its quantity is 0, that is, when it was removed,
        // so Kept is absent. Added ones multiply by the item quantity: Bacon 2 x 3 = 6, Free 1 x 3
        // = 3. The price shown is per unit, 0.75 and not 4.50, and is left blank when amount is 0.
        // Removed ingredients come before added ones.
        QTest::newRow("ingredients") << QByteArray(R"({"name":"A","quantity":3,"price":1,
                 "base_ingredients":[{"name":"Kept","quantity":1},{"name":"Onion","quantity":0}],
                 "ingredients":[{"name":"Bacon","quantity":2,"amount":1,"price":0.75},
                                {"name":"Free","quantity":1,"amount":0,"price":0.5}]})")
                                     << "3"
                                     << "1.00" << QStringList {"-|   -Onion|", "6|   +Bacon|0.75", "3|   +Free|"};
    }
    void itemRows()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, qty);
        QFETCH(QString, price);
        QFETCH(QStringList, ingredients);
        QObject owner;
        RecipeListItemRenderer3Inches row;
        row.setData(item(json, &owner));
        QCOMPARE(row.qtyLabel(), qty);
        QCOMPARE(row.nameLabel(), QStringLiteral("A"));
        QCOMPARE(row.productPriceLabel(), price);
        // Each ingredient row is flattened to one string, so a single comparison checks the texts,
        // their number and their order.
        QStringList got;
        for (const InvoiceCartIngredientRenderer3Inches *r : row.ingredientsGroup())
            got << r->qtyLabel + '|' + r->nameLabel + '|' + r->priceLabel;
        QCOMPARE(got, ingredients);
        // Given none, the row stays as it was.
        row.setData(nullptr);
        QCOMPARE(row.productPriceLabel(), price);
        QCOMPARE(row.ingredientsGroup().size(), ingredients.size());
    }

    // Each name serves twice: as the key in orders.json and as the stem of the golden file.
    void lineModel_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"full", "plain", "loyaltyUnused", "unreadable"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void lineModel()
    {
        QFETCH(QString, name);
        QObject owner;
        api::OrderVO *o = order(name, &owner);
        QVERIFY(o);
        // An expected message that never arrives fails the test, so this also demands the warning.
        // It must be registered before the document composes its lines, which is when the date is
        // converted.
        if (name == QLatin1String("unreadable"))
            QTest::ignoreMessage(QtWarningMsg, "Could not convert: soon to Date.");
        CustomerReceiptDocument doc;
        doc.setOrderVO(o);
        // The lines are read straight after this call, with no ticker step, so they must be ready
        // before the image is. The callback plays no part and may be empty.
        doc.getBitmapPrintData({});
        const QByteArray got = QJsonDocument(doc.lineModel()).toJson(QJsonDocument::Indented);
        QFile golden(dataPath(name + QStringLiteral(".golden.json")));
        // With this variable set, the golden files are overwritten and nothing is compared, so
        // look through the resulting differences before keeping them. QJsonObject sorts its keys,
        // which keeps the written text stable between runs.
        if (qEnvironmentVariableIsSet("LW_UPDATE_GOLDEN")) {
            QVERIFY(golden.open(QIODevice::WriteOnly));
            golden.write(got);
            return;
        }
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
        QCOMPARE(QString::fromUtf8(got), QString::fromUtf8(golden.readAll()));
    }

    // The Part's rules read straight off the lines, beside the golden files.
    void totalsAndBlocks()
    {
        QObject owner;
        {
            const QList<ReceiptLine> lines = CustomerReceiptDocument::compose(*order("full", &owner));
            const QStringList rows = totalsRows(lines);
            QVERIFY(rows.at(0).startsWith("Subtotal") && rows.at(0).endsWith("12.50  "));
            QVERIFY(rows.at(1).startsWith("Tax") && rows.at(1).endsWith("0.83  "));
            // The space before the number is part of the check: without it, 112 would match too.
            QVERIFY(rows.at(2).startsWith("Points earned") && rows.at(2).endsWith(" 12  "));
            QVERIFY(rows.at(3).startsWith("Points used"));
            QVERIFY(rows.at(3).endsWith("20 (2.00)   "));
            // This row carries the money value in brackets and ends in three spaces; at 53
            // characters it is longer than the 51 of a padded label and value line.
            QCOMPARE(rows.at(3).size(), 53);
            QCOMPARE(rows.at(4), QString(52, '-'));
            // 12.50 less the 2.00 of used points is 10.50. The tax of 0.83 has its own row but
            // isn't added to the total.
            QVERIFY(rows.at(5).startsWith("Total") && rows.at(5).endsWith(" 10.50  "));
            QCOMPARE(rows.at(6), QString(50, ' '));
            int cardRows = 0;
            QString entry, approved;
            for (const ReceiptLine &l : lines) {
                if (l.kind != ReceiptLine::Kind::LeftRight)
                    continue;
                ++cardRows;
                if (l.left.startsWith("Entry:"))
                    entry = l.left;
                if (l.left.startsWith("Credit purchase:"))
                    approved = l.left;
            }
            QCOMPARE(cardRows, 7);
            QCOMPARE(entry, QStringLiteral("Entry: CONTACTLESS"));
            QCOMPARE(approved, QStringLiteral("Credit purchase: $10.50"));
            // The code's digits follow it as the last line, so the bars themselves are the last
            // line but one.
            QCOMPARE(lines.at(lines.size() - 2).kind, ReceiptLine::Kind::Barcode);
            QCOMPARE(lines.last().text, QStringLiteral("036000291452"));
        }
        {
            const QList<ReceiptLine> lines = CustomerReceiptDocument::compose(*order("plain", &owner));
            const QStringList rows = totalsRows(lines);
            // The subtotal row goes along with the tax: with neither tax nor loyalty, the rule is
            // the first row and the total follows it.
            QVERIFY(rows.at(0) == QString(52, '-')); // no tax, no loyalty
            QVERIFY(rows.at(1).endsWith(" 4.00  "));
            for (const ReceiptLine &l : lines) {
                QVERIFY(l.kind != ReceiptLine::Kind::LeftRight); // paymentstatus "0"
                QVERIFY(l.kind != ReceiptLine::Kind::Barcode); // 11 characters
            }
        }
        {
            const QList<ReceiptLine> lines = CustomerReceiptDocument::compose(*order("loyaltyUnused", &owner));
            const QStringList rows = totalsRows(lines);
            // Loyalty rows without a subtotal: earned points alone don't bring that row in, and
            // with no points used there is no second loyalty row either.
            QVERIFY(rows.at(0).startsWith("Points earned"));
            QCOMPARE(rows.at(1), QString(52, '-'));
            QVERIFY(rows.at(2).endsWith(" 9.99  ")); // no deduction
            QStringList lefts;
            for (const ReceiptLine &l : lines) {
                QVERIFY(l.kind != ReceiptLine::Kind::Barcode); // 13 characters
                if (l.kind == ReceiptLine::Kind::LeftRight)
                    lefts << l.left;
            }
            QVERIFY(lefts.contains("Ref: 55")); // found under the lower-case key
            QVERIFY(lefts.contains("Entry: ")); // no PLEntryMode
        }
    }

    // Totals round half a cent up, as the item prices do, also after the loyalty deduction.
    void totalsRounding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("ends"); // how the rows before the rule, then the total row, end
        // As a double, 1.005 lies slightly below the half cent, so plain rounding to two places
        // would give 1.00. The expected 1.01 needs rounding that allows for this.
        QTest::newRow("tax of half a cent")
            << QByteArray(R"({"totalprice":10,"totaltax":1.005})") << QStringList {" 10.00  ", " 1.01  ", " 10.00  "};
        // A tax of 0 drops both the subtotal and the tax row, which leaves the total as the only
        // entry.
        QTest::newRow("total of half a cent")
            << QByteArray(R"({"totalprice":10.075,"totaltax":0})") << QStringList {" 10.08  "};
        // 10.125 - 0.05 = 10.075, which rounds up to 10.08.
        QTest::newRow("half a cent after the deduction")
            << QByteArray(R"({"totalprice":10.125,"user_id":"u","points_earned":"1","points_used":"5",
                              "loyalty_currency_used":"0.05"})")
            << QStringList {" 1  ", "5 (0.05)   ", " 10.08  "};
        // Unlike CurrencyUtil, the totals put no comma between thousands. A negative tax isn't
        // zero, so it still brings the subtotal and tax rows.
        QTest::newRow("thousands without grouping") << QByteArray(R"({"totalprice":1234.5,"totaltax":-0.25})")
                                                    << QStringList {" 1234.50  ", " -0.25  ", " 1234.50  "};
    }
    void totalsRounding()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, ends);
        QObject owner;
        QString error;
        auto *o = static_cast<api::OrderVO *>(
            ObjectMapper::mapObject(json, &api::OrderVO::staticMetaObject, &error, &owner));
        QVERIFY2(o, qPrintable(error));
        QStringList rows = totalsRows(CustomerReceiptDocument::compose(*o));
        // The rule splits the rows: those before it are all taken, and of those after it just the
        // total. The check for a negative index also catches an order for which no totals were
        // found.
        const qsizetype rule = rows.indexOf(QString(52, '-'));
        QVERIFY(rule >= 0);
        QStringList got = rows.mid(0, rule);
        got << rows.at(rule + 1);
        // Must come before the loop, which indexes got by the size of ends; it also catches a row
        // too many.
        QCOMPARE(got.size(), ends.size());
        for (int i = 0; i < ends.size(); ++i)
            QVERIFY2(got.at(i).endsWith(ends.at(i)), qPrintable(got.at(i) + " | " + ends.at(i)));
    }

    // The card block shows only for a paid order with payment data, whatever form the data comes in.
    void cardBlock_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("rows"); // left/right rows of the block
        // A single field is enough for the whole block: all seven rows appear, those without data
        // included.
        QTest::newRow("an object") << QByteArray(R"({"paymentstatus":"1","payment_data":{"RefNum":"7"}})") << 7;
        QTest::newRow("an empty object") << QByteArray(R"({"paymentstatus":"1","payment_data":{}})") << 0;
        QTest::newRow("an empty list") << QByteArray(R"({"paymentstatus":"1","payment_data":[]})") << 0;
        QTest::newRow("null") << QByteArray(R"({"paymentstatus":"1","payment_data":null})") << 0;
        QTest::newRow("the empty text") << QByteArray(R"({"paymentstatus":"1","payment_data":""})") << 0;
        QTest::newRow("missing") << QByteArray(R"({"paymentstatus":"1"})") << 0;
        // The number 0 has to count as unpaid just as the text "0" does, even with payment data
        // present.
        QTest::newRow("status 0 as a number")
            << QByteArray(R"({"paymentstatus":0,"payment_data":{"RefNum":"7"}})") << 0;
    }
    void cardBlock()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, rows);
        QObject owner;
        QString error;
        auto *o = static_cast<api::OrderVO *>(
            ObjectMapper::mapObject(json, &api::OrderVO::staticMetaObject, &error, &owner));
        QVERIFY2(o, qPrintable(error));
        int got = 0;
        // The comparison adds 1 for a left/right line and 0 for any other, so got ends up as their
        // count.
        for (const ReceiptLine &l : CustomerReceiptDocument::compose(*o))
            got += l.kind == ReceiptLine::Kind::LeftRight;
        QCOMPARE(got, rows);
    }

    void image()
    {
        QObject owner;
        CustomerReceiptDocument doc;
        doc.setOrderVO(order("full", &owner));
        QList<QImage> got;
        doc.getBitmapPrintData([&](const QImage &i) { got << i; });
        QCOMPARE(doc.state(), CustomerReceiptDocument::State::Composing);
        QVERIFY(got.isEmpty()); // never inside the call
        // One frame is enough to finish the image and deliver it.
        platform::FrameTicker::instance().step();
        QCOMPARE(got.size(), 1);
        const QImage image = got.first();
        // 576 columns for the print and 20 for the white right margin checked below.
        QCOMPARE(image.width(), 596);
        QVERIFY(!image.hasAlphaChannel());
        QVERIFY(allWhite(image, QRect(576, 0, 20, image.height())));
        QVERIFY(allWhite(image, QRect(0, image.height() - 20, image.width(), 20)));
        // Guards the margin checks: a wholly blank image would pass them as well.
        QVERIFY(!allWhite(image, QRect(0, 0, 576, 60))); // the order number
        QCOMPARE(decode(image), QStringLiteral("036000291452"));
        // Optional: saves the image for viewing when the variable names a directory, and affects
        // no check.
        if (const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            image.save(dir + QStringLiteral("/customer-receipt.png"));
        }

        // A done document answers at once with the same image, whatever callback asks.
        QSignalSpy obtained(&doc, &CustomerReceiptDocument::bitmapDataObtained);
        QImage again;
        doc.getBitmapPrintData([&](const QImage &i) { again = i; });
        // Equal cache keys mean the very same image data, so the receipt was not drawn a second
        // time. No step() comes before this, which shows the answer came inside the call.
        QCOMPARE(again.cacheKey(), image.cacheKey());
        QCOMPARE(obtained.size(), 1);
    }

    void imageOfNothing()
    {
        // No order, or one without what the receipt reads: still an image, and the callback comes.
        CustomerReceiptDocument doc;
        QImage got;
        // onBitmapDataObtained returns the document, so registering and requesting can be chained.
        // Both callbacks write to got, so the test asks for a delivery through either of them.
        doc.onBitmapDataObtained([&](const QImage &i) { got = i; })->getBitmapPrintData([&](const QImage &i) {
            got = i;
        });
        platform::FrameTicker::instance().step();
        QCOMPARE(doc.state(), CustomerReceiptDocument::State::Done);
        QCOMPARE(got.width(), 596);
        // Without an order there is no code to print, so none may be read back.
        QVERIFY(decode(got).isEmpty());
    }

    // Deleting a document must cancel its pending work. The callback holds a reference to a local
    // variable, and a late call would also reach into a deleted document.
    void deletedWhileComposing()
    {
        bool called = false;
        auto *doc = new CustomerReceiptDocument;
        doc->getBitmapPrintData([&](const QImage &) { called = true; });
        delete doc;
        // Two frames, one more than an image normally takes, so that a late callback would show
        // up.
        platform::FrameTicker::instance().step(2);
        QVERIFY(!called);
    }
};

LW_TEST_MAIN(TestCustomerReceipt)
#include "tst_customerreceipt.moc"
