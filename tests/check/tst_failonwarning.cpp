// Checks the shared test main itself: CTest expects this program's output to show a declared
// warning passing and an undeclared one failing in every row (see tests/CMakeLists.txt).
#include "TestSupport.h"

class TestFailOnWarning : public QObject
{
    Q_OBJECT
private slots:
    void declared()
    {
        QTest::ignoreMessage(QtWarningMsg, "an expected warning");
        qWarning("an expected warning");
    }
    void undeclared_data()
    {
        // Two rows: the test log forgets its fail-on-warning patterns after every row.
        QTest::addColumn<int>("row");
        QTest::newRow("first warning") << 1;
        QTest::newRow("second warning") << 2;
    }
    void undeclared() { qWarning("an unexpected warning"); }
};

LW_TEST_MAIN(TestFailOnWarning)
#include "tst_failonwarning.moc"
