/*
 * Checks a date picker that keeps two dates: the selected one and the one its wheels stand on.
 * Setting the selected date and opening puts the wheels on it, turning a wheel changes only the
 * wheels' date, and OK copies that back while cancel drops it. Most tests drive the picker without
 * a window; one builds it in a real window at several densities and reads the positions of the
 * drawn wheels. The last checks where the popup is placed over its owner.
 */
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/components/DateTimePickerPopUp.h"
#include "brenlo/components/core/Density.h"

#include <QQuickItem>

using namespace ledgerwick;

namespace {

// Collects matching items from the visual tree, parents before their children. Subclasses count as
// matches, and the search goes on below a match, so nested ones are found too.
QList<QQuickItem *> descendants(QQuickItem *root, const char *type)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (child->inherits(type))
            found << child;
        found << descendants(child, type);
    }
    return found;
}

// Reads the part of the date that a wheel stands for. Any name other than the four tested is taken
// as the minute.
int fieldOf(const QDateTime &d, const QString &field)
{
    if (field == QLatin1String("year"))
        return d.date().year();
    if (field == QLatin1String("month"))
        return d.date().month();
    if (field == QLatin1String("day"))
        return d.date().day();
    if (field == QLatin1String("hour"))
        return d.time().hour();
    return d.time().minute();
}

} // namespace

class TestDateTimePickerPopUp : public QObject
{
    Q_OBJECT

    const QDateTime preset {QDate(2026, 3, 31), QTime(9, 30)};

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
        // The caller's own note on the picker must come through both OK and cancel unchanged.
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
        // OK gives 12 March with the time still 9:30; cancel leaves 31 March although the day
        // wheel had moved.
        QCOMPARE(picker.selectedDate(), ok ? QDateTime(QDate(2026, 3, 12), QTime(9, 30)) : preset);
        QCOMPARE(picker.property("context").toString(), QStringLiteral("deliveryDate"));
    }

    void spinnerWheels_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDateTime>("result");
        // February 2026 has 28 days, so the 31st is pulled back to the 28th instead of running
        // over into March.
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
        // Without OK, turning a wheel leaves the selected date alone.
        QCOMPARE(picker.selectedDate(), preset);
    }

    // The density is shared by the whole process, so the override is put back to 0 after each
    // test, or one row's value would reach the next.
    void cleanup() { brenlo::Density::instance()->setOverride(0); }

    // A card's picker is opened again with a new preset: its wheels must stand on it at once (the
    // view's item at the centre), not scroll there while showing its neighbours, and OK returns it.
    void wheelsStandOnThePreset_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QDateTime>("preset");
        // The two times put the hour and minute wheels at the ends of their ranges, 0 and 0 or 23
        // and 59.
        const QDateTime midnight(QDate(2026, 12, 14), QTime(0, 0));
        const QDateTime lastMinute(QDate(2026, 12, 21), QTime(23, 59));
        QTest::newRow("phone 320") << QSize(400, 720) << 320 << 1.0 << "dateAndTime" << midnight;
        QTest::newRow("phone 480") << QSize(400, 720) << 480 << 1.0 << "time" << midnight;
        QTest::newRow("phone 240 x2") << QSize(400, 720) << 240 << 2.0 << "date" << lastMinute;
        QTest::newRow("tablet 160") << QSize(1024, 720) << 160 << 1.0 << "time" << midnight;
        QTest::newRow("tablet 240") << QSize(1024, 720) << 240 << 1.0 << "dateAndTime" << lastMinute;
        QTest::newRow("tablet 160 x2") << QSize(1024, 720) << 160 << 2.0 << "time" << lastMinute;
    }
    void wheelsStandOnThePreset()
    {
        QFETCH(QSize, size);
        QFETCH(int, dpi);
        QFETCH(double, ratio);
        QFETCH(QString, mode);
        QFETCH(QDateTime, preset);
        // Set before the window and picker are made, so both are built at the row's density.
        brenlo::Density::instance()->setOverride(dpi, ratio);
        lwtest::QmlTestWindow w(size);
        auto *picker = w.create<DateTimePickerPopUp>("LU.DateTimePickerPopUp { }");
        QVERIFY(picker);
        picker->setDisplayMode(mode);
        // The first opening uses the member preset, not the row's date of the same name, so the
        // wheels have to move when the picker is opened again.
        picker->setSelectedDate(this->preset);
        picker->open(w.root(), true);
        // Grabbing the window renders a frame, so the wheels are really laid out at the old date
        // before the picker closes.
        w.window().grabWindow();
        picker->cancel();
        w.window().grabWindow();

        picker->setSelectedDate(preset);
        picker->open(w.root(), true);
        // Only this one frame is drawn between opening and checking, so a wheel still scrolling
        // would be caught on its way.
        w.window().grabWindow();
        const QList<QQuickItem *> wheels = descendants(w.window().contentItem(), "QQuickTumbler");
        // All five wheels exist in every display mode; those the mode doesn't use are hidden and
        // skipped below.
        QCOMPARE(wheels.size(), 5);
        for (QQuickItem *wheel : wheels) {
            if (!wheel->isVisible())
                continue;
            const QString field = wheel->property("field").toString();
            // A wheel's rows count from its first value: if that is 1, day 14 is row 13.
            const int index = fieldOf(preset, field) - wheel->property("first").toInt();
            QCOMPARE(wheel->property("currentIndex").toInt(), index);
            const QList<QQuickItem *> views = descendants(wheel, "QQuickPathView");
            QCOMPARE(views.size(), 1);
            const int count = views[0]->property("count").toInt();
            const double offset = views[0]->property("offset").toDouble();
            // A whole offset means that a row stands exactly at the centre, not between two.
            QVERIFY2(std::abs(offset - std::round(offset)) < 1e-6, qPrintable(field));
            // The view's offset runs against the index. With 24 rows, offset 1 is row 23, and
            // offset 0 gives 24 % 24 = row 0, which is why the remainder is needed.
            QCOMPARE((count - int(std::round(offset))) % count, index);
        }
        QCOMPARE(picker->spinnerDate(), preset);
        picker->ok();
        QCOMPARE(picker->selectedDate(), preset);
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
        // x is 0 + (400 - 300) / 2 = 50, and y is 100 + (600 - 200) / 2 = 300.
        QCOMPARE(picker.popUpPosition(), QPointF(50, 300));
    }
};

LW_TEST_MAIN(TestDateTimePickerPopUp)
#include "tst_datetimepickerpopup.moc"
