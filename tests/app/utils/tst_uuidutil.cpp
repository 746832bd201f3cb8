/*
 * Draws 2000 identifiers and checks the form of each, while collecting the ids and their digits in
 * two sets that are judged after the loop.
 */
#include "TestSupport.h"
#include "app/utils/UUIDUtil.h"

#include <QRegularExpression>
#include <QSet>

using ledgerwick::UUIDUtil;

class TestUUIDUtil : public QObject
{
    Q_OBJECT
private slots:
    void shapeAndSpread()
    {
        // \A and \z bind the whole text; a $ would also accept a line break at the end.
        static const QRegularExpression shape(
            QStringLiteral("\\A[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\z"));
        QSet<QString> seen;
        QSet<QChar> digits;
        for (int i = 0; i < 2000; ++i) {
            const QString id = UUIDUtil::generate();
            QCOMPARE(id.size(), 36);
            QVERIFY2(shape.match(id).hasMatch(), qPrintable(id));
            for (int at : {8, 13, 18, 23})
                QCOMPARE(id.at(at), u'-');
            // Each group of four is below 65535, so none reads FFFF.
            const QString hex = QString(id).remove(u'-');
            for (int g = 0; g < 8; ++g)
                QVERIFY(hex.mid(g * 4, 4) != QLatin1String("FFFF"));
            seen.insert(id);
            for (QChar c : hex)
                digits.insert(c);
        }
        // A repeated id would leave the set smaller than 2000, and 64,000 digits are ample for all
        // 16 to turn up.
        QCOMPARE(seen.size(), 2000);
        QCOMPARE(digits.size(), 16);
    }
};

LW_TEST_MAIN(TestUUIDUtil)
#include "tst_uuidutil.moc"
