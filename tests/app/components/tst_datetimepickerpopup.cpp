#include "TestSupport.h"
#include "app/components/DateTimePickerPopUp.h"

using namespace ledgerwick;

class TestDateTimePickerPopUp : public QObject
{
    Q_OBJECT

    const QDateTime preset{QDate(2026, 3, 31), QTime(9, 30)};

private slots:
    void okTakesTheSpinnersDateCancelKeepsThePreset_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void okTakesTheSpinnersDateCancelKeepsThePreset()
    {
        QFETCH(bool, ok);
        DateTimePickerPopUp picker;
        QQuickItem owner;
        picker.setProperty("context", "deliveryDate");
        picker.setSelectedDate(preset);
        picker.open(&owner, true);
        QCOMPARE(picker.spinnerDate(), preset);
        picker.setSpinnerField("day", 12);
        QSignalSpy closed(&picker, &PopUpContainer::closed);
        ok ? picker.ok() : picker.cancel();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QVERIFY(!closed.at(0).at(1).isValid());
        QCOMPARE(picker.selectedDate(), ok ? QDateTime(QDate(2026, 3, 12), QTime(9, 30)) : preset);
        QCOMPARE(picker.property("context").toString(), QStringLiteral("deliveryDate"));
    }

    void spinnerWheels_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDateTime>("result");
        QTest::newRow("31st into February") << "month" << 2 << QDateTime(QDate(2026, 2, 28), QTime(9, 30));
        QTest::newRow("into a leap February") << "year" << 2028 << QDateTime(QDate(2028, 3, 31), QTime(9, 30));
        QTest::newRow("day past the month") << "day" << 40 << QDateTime(QDate(2026, 3, 31), QTime(9, 30));
        QTest::newRow("hour") << "hour" << 23 << QDateTime(QDate(2026, 3, 31), QTime(23, 30));
        QTest::newRow("minute") << "minute" << 5 << QDateTime(QDate(2026, 3, 31), QTime(9, 5));
    }
    void spinnerWheels()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QDateTime, result);
        DateTimePickerPopUp picker;
        picker.setSelectedDate(preset);
        picker.setSpinnerField(field, value);
        QCOMPARE(picker.spinnerDate(), result);
        QCOMPARE(picker.selectedDate(), preset);
    }

    void centresOverItsOwner()
    {
        QQuickItem overlay;
        overlay.setSize({400, 800});
        QQuickItem owner(&overlay);
        owner.setPosition({0, 100});
        owner.setSize({400, 600});
        DateTimePickerPopUp picker;
        picker.open(&owner, true);
        picker.updatePopUpPosition(&overlay, {300, 200});
        QCOMPARE(picker.popUpPosition(), QPointF(50, 300));
    }
};

LW_TEST_MAIN(TestDateTimePickerPopUp)
#include "tst_datetimepickerpopup.moc"
