/*
 * Checks the number that GetProductColorByName gives for a product name: fixed colours for listed
 * names, a computed one for others, and grey 0x666666 for an empty or null name. Names are matched
 * exactly, with case. The result is a plain uint and may be larger than a 24-bit colour.
 */
#include "TestSupport.h"
#include "app/utils/GetProductColor.h"

using ledgerwick::GetProductColor;

class TestGetProductColor : public QObject
{
    Q_OBJECT
private slots:
    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("colour");
        QTest::newRow("Regular") << "Regular" << 0x203DABu;
        QTest::newRow("Off Road Diesel") << "Off Road Diesel" << 0xECB700u;
        // The key is this exact spelling; a corrected one would not be the same name and would
        // miss this colour.
        QTest::newRow("Waster Water as written") << "Waster Water" << 0x610000u;
        QTest::newRow("Race") << "Race" << 0x841B91u;
        QTest::newRow("lower case is computed") << "regular" << 0xC10624u;
        QTest::newRow("empty") << "" << 0x666666u;
        QTest::newRow("missing like empty") << QString() << 0x666666u;
        QTest::newRow("Gas") << "Gas" << 0x953F7Cu;
        QTest::newRow("Kero beyond 24 bits") << "Kero" << 0x4028F58u;
    }
    void colours()
    {
        QFETCH(QString, name);
        QFETCH(uint, colour);
        QCOMPARE(GetProductColor::GetProductColorByName(name), colour);
    }

    void lowBitsShow()
    {
        // The red, green and blue parts lie in the low 24 bits: 0x4028F58 loses its leading 4 and
        // leaves 0x028F58.
        QCOMPARE(GetProductColor::GetProductColorByName(QStringLiteral("Kero")) & 0xFFFFFF, 0x028F58u);
        // Long non-ASCII names stay within 32 bits.
        const uint c = GetProductColor::GetProductColorByName(QString(500, QChar(0x4E2D)));
        // Two separately built strings with the same text must give the same colour, however long
        // the calculation runs.
        QCOMPARE(c, GetProductColor::GetProductColorByName(QString(500, QChar(0x4E2D))));
    }
};

LW_TEST_MAIN(TestGetProductColor)
#include "tst_getproductcolor.moc"
