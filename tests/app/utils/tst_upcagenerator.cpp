// The product-code rules: GS1 check digits, padded bodies, full codes by type and GTINs.
#include "TestSupport.h"
#include "app/utils/UPCAGenerator.h"

using ledgerwick::UPCAGenerator;

namespace {
// Marks a missing text in the rows below. It has to stay default-constructed: a "" is empty but
// not null, and the isNull() checks in fullCodesAndGtins() would fail with it.
const QString Null;
}

// Follows a product code through its stages: the check digit alone, the body brought to a fixed
// length, then the full code and the GTIN built from both. Qt Test runs each test slot once per
// row of the slot with the same name plus _data, so a new case needs only a new row.
class TestUPCAGenerator : public QObject
{
    Q_OBJECT

private slots:
    // The digits are weighted 3 and 1 in turn, starting with 3 at the right end, and the check
    // digit lifts the sum to the next multiple of 10. Counting from the right lets one rule serve
    // bodies of 7, 11 and 12 digits.
    void checkDigit_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // 3 × (0+6+0+2+1+5) = 42 plus 3+0+0+9+4 = 16 gives 58, so the check digit is 2.
        QTest::newRow("UPC-A body") << "03600029145"
                                    << "036000291452";
        QTest::newRow("counting body") << "12345678901"
                                       << "123456789012";
        QTest::newRow("sum a multiple of 10") << "07200000000"
                                              << "072000000007";
        QTest::newRow("EAN-8 body") << "9638507"
                                    << "96385074";
        // With twelve digits the leading 4 has weight 1, where the first digit of an 11-digit body
        // has weight 3: 3 × (0+6+8+3+3+3) = 69 plus 4+0+3+1+3+9 = 20 gives 89, so 1.
        QTest::newRow("EAN-13 body") << "400638133393"
                                     << "4006381333931";
        // The blank stands where the first row has a 0, so the sum stays 58. It is kept in the
        // result, not trimmed.
        QTest::newRow("space counts 0") << " 3600029145"
                                        << " 36000291452";
        // Nothing to add up gives a sum of 0 and the digit 0; this function neither pads nor
        // refuses an empty code.
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("letters") << "ABC"
                                 << "ABC0";
        // One letter voids the whole sum instead of counting 0: skipping the x would leave 27 + 16
        // = 43 and a check digit of 7.
        QTest::newRow("a letter among digits") << "0360002914x"
                                               << "0360002914x0";
        // A minus is treated like a letter, not like a blank, which would have given 2 here.
        QTest::newRow("a minus") << "-3600029145"
                                 << "-36000291450";
    }
    void checkDigit()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(UPCAGenerator::getWithCheckDigit(code), expected);
    }

    // Bodies have a fixed length without the check digit: 11 characters for UPC, 7 for EAN-8 and
    // 12 for EAN-13. Short codes get zeros on the left, long ones lose characters on the right.
    void bodies_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UPC short") << "toUPC"
                                   << "123"
                                   << "00000000123";
        QTest::newRow("UPC exact") << "toUPC"
                                   << "03600029145"
                                   << "03600029145";
        // The first 11 characters stay, which drops the check digit so that it can be worked out
        // afresh.
        QTest::newRow("UPC with its check digit") << "toUPC"
                                                  << "036000291452"
                                                  << "03600029145";
        QTest::newRow("UPC letters") << "toUPC"
                                     << "ABC"
                                     << "00000000ABC";
        // The inner blank counts as a character: three characters and eight zeros make 11.
        QTest::newRow("UPC spaces") << "toUPC"
                                    << "1 2"
                                    << "000000001 2";
        QTest::newRow("UPC empty") << "toUPC"
                                   << ""
                                   << "00000000000";
        QTest::newRow("EAN-8 short") << "toEAN8"
                                     << "85"
                                     << "0000085";
        QTest::newRow("EAN-8 long") << "toEAN8"
                                    << "96385074"
                                    << "9638507";
        QTest::newRow("EAN-13 short") << "toEAN13"
                                      << "4006381"
                                      << "000004006381";
        QTest::newRow("EAN-13 long") << "toEAN13"
                                     << "4006381333931"
                                     << "400638133393";
    }
    void bodies()
    {
        QFETCH(QString, function);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // Any name but the first two ends up in toEAN13(), so a further function needs its own
        // branch as well as its rows.
        const QString got = function == "toUPC" ? UPCAGenerator::toUPC(code)
            : function == "toEAN8"              ? UPCAGenerator::toEAN8(code)
                                                : UPCAGenerator::toEAN13(code);
        QCOMPARE(got, expected);
    }

    // The full code and the GTIN of one code and type; null for no full code.
    void fullCodesAndGtins_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("gtin");
        // A GTIN is the full code with zeros on the left up to 14 characters: two for UPC-A, six
        // for EAN-8, one for EAN-13.
        QTest::newRow("UPC-A body") << "03600029145"
                                    << "0"
                                    << "036000291452"
                                    << "00036000291452";
        QTest::newRow("UPC-A full code comes back") << "036000291452"
                                                    << "0"
                                                    << "036000291452"
                                                    << "00036000291452";
        // The given 9 is cut off with the rest beyond 11 characters and never compared, so a wrong
        // check digit is replaced silently.
        QTest::newRow("UPC-A wrong check digit mended") << "036000291459"
                                                        << "0"
                                                        << "036000291452"
                                                        << "00036000291452";
        QTest::newRow("UPC-A short body padded") << "3600029145"
                                                 << "0"
                                                 << "036000291452"
                                                 << "00036000291452";
        // The body becomes 00000000123; 3 × (1+3) + 2 = 14, so the check digit is 6.
        QTest::newRow("UPC-A tiny body") << "123"
                                         << "0"
                                         << "000000001236"
                                         << "00000000001236";
        QTest::newRow("UPC-A letters") << "ABC"
                                       << "0"
                                       << "00000000ABC0"
                                       << "0000000000ABC0";
        // Padding comes before the sum and shifts the weights: 036 0002914 gives 3 × (6+9+4) +
        // 3+2+1 = 63, so 7.
        QTest::newRow("UPC-A with spaces") << "36 0002914"
                                           << "0"
                                           << "036 00029147"
                                           << "00036 00029147";
        QTest::newRow("UPC-E has none") << "0425261"
                                        << "1" << Null << Null;
        QTest::newRow("EAN-8") << "9638507"
                               << "2"
                               << "96385074"
                               << "00000096385074";
        QTest::newRow("EAN-8 with check digit") << "96385074"
                                                << "2"
                                                << "96385074"
                                                << "00000096385074";
        QTest::newRow("EAN-13") << "400638133393"
                                << "3"
                                << "4006381333931"
                                << "04006381333931";
        // The body 000000012345 gives 3 × (5+3+1) + 4+2 = 33, so 7.
        QTest::newRow("EAN-13 short") << "12345"
                                      << "3"
                                      << "0000000123457"
                                      << "00000000123457";
        QTest::newRow("null type") << "03600029145" << Null << Null << Null;
        QTest::newRow("unknown type") << "03600029145"
                                      << "9" << Null << Null;
        // The type is compared without trimming, so a leading blank makes it unknown.
        QTest::newRow("type is text, exactly") << "03600029145"
                                               << " 0" << Null << Null;
        // An empty code is turned away before padding; otherwise toUPC() would make eleven zeros
        // of it and a plausible full code would follow.
        QTest::newRow("empty code") << ""
                                    << "0" << Null << Null;
        QTest::newRow("null code") << Null << "3" << Null << Null;
    }
    void fullCodesAndGtins()
    {
        QFETCH(QString, code);
        QFETCH(QString, type);
        QFETCH(QString, full);
        QFETCH(QString, gtin);
        const QString gotFull = UPCAGenerator::toProductCodeWithCheckDigit(code, type);
        QCOMPARE(gotFull, full);
        // QCOMPARE takes a null QString and an empty one as equal, so the null result needs a
        // check of its own.
        QCOMPARE(gotFull.isNull(), full.isNull());
        const QString gotGtin = UPCAGenerator::toGTIN(code, type);
        QCOMPARE(gotGtin, gtin);
        QCOMPARE(gotGtin.isNull(), gtin.isNull());
    }
};

LW_TEST_MAIN(TestUPCAGenerator)
#include "tst_upcagenerator.moc"
