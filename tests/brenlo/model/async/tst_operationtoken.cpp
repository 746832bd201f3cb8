#include "TestSupport.h"
#include "brenlo/model/async/OperationToken.h"

using brenlo::OperationToken;

class TestOperationToken : public QObject
{
    Q_OBJECT
private slots:
    void construction_data()
    {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<QVariant>("fault");
        QTest::addColumn<bool>("completedResult");
        QTest::addColumn<bool>("completedFault");
        QTest::newRow("open") << QVariant() << QVariant() << false << false;
        QTest::newRow("null pointer is no value") << QVariant::fromValue(nullptr) << QVariant() << false << false;
        QTest::newRow("result") << QVariant(5) << QVariant() << true << false;
        QTest::newRow("empty text is a result") << QVariant(QString()) << QVariant() << true << false;
        QTest::newRow("fault") << QVariant() << QVariant("err") << false << true;
        QTest::newRow("result wins over fault") << QVariant(0) << QVariant("err") << true << false;
    }
    void construction()
    {
        QFETCH(QVariant, result);
        QFETCH(QVariant, fault);
        QFETCH(bool, completedResult);
        QFETCH(bool, completedFault);
        OperationToken t(result, fault);
        QCOMPARE(t.completedResult(), completedResult);
        QCOMPARE(t.completedFault(), completedFault);
        QCOMPARE(t.completed(), completedResult || completedFault);

        // A late subscriber is served at once with what is already there.
        QVariantList results, faults;
        t.onResult([&](const QVariant &v) { results << v; }).onFault([&](const QVariant &v) { faults << v; });
        QCOMPARE(results, completedResult ? QVariantList {result} : QVariantList {});
        QCOMPARE(faults, completedFault ? QVariantList {fault} : QVariantList {});
    }

    void firstOutcomeDecides_data()
    {
        QTest::addColumn<QStringList>("steps"); // "r:<v>" setResult, "f:<v>" setFault
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("isResult");
        QTest::newRow("fault after result ignored") << QStringList {"r:1", "f:x"} << QStringList {"result 1"} << true;
        QTest::newRow("result after fault ignored") << QStringList {"f:x", "r:1"} << QStringList {"fault x"} << false;
        QTest::newRow("second result called again")
            << QStringList {"r:1", "r:2"} << QStringList {"result 1", "result 2"} << true;
        QTest::newRow("second fault called again")
            << QStringList {"f:x", "f:y"} << QStringList {"fault x", "fault y"} << false;
    }
    void firstOutcomeDecides()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, calls);
        QFETCH(bool, isResult);
        OperationToken t;
        QSignalSpy changed(&t, &OperationToken::changed);
        QStringList seen;
        t.onResult([&](const QVariant &v) { seen << "result " + v.toString(); });
        t.onFault([&](const QVariant &v) { seen << "fault " + v.toString(); });
        for (const QString &s : steps)
            s.startsWith("r:") ? t.setResult(s.mid(2)) : t.setFault(s.mid(2));
        QCOMPARE(seen, calls);
        QCOMPARE(t.completedResult(), isResult);
        QCOMPARE(t.completedFault(), !isResult);
        QCOMPARE(changed.count(), 1);
    }

    void handlerWithoutParameterAndReplacement()
    {
        OperationToken t;
        int plain = 0;
        QVariantList withValue;
        t.onResult([&] { ++plain; });
        t.onResult([&](const QVariant &v) { withValue << v; }); // replaces the first
        t.setResult(7);
        QCOMPARE(plain, 0);
        QCOMPARE(withValue, QVariantList {7});
        t.onResult([&] { ++plain; }); // attached late: called at once, without the value
        QCOMPARE(plain, 1);

        OperationToken f;
        int faults = 0;
        f.setFault(); // a fault without a value still completes the token
        QVERIFY(f.completedFault());
        f.onFault([&] { ++faults; });
        QCOMPARE(faults, 1);
    }
};

LW_TEST_MAIN(TestOperationToken)
#include "tst_operationtoken.moc"
