/*
 * Checks what the report records work out from their raw fields: percentages, numbers read from
 * text, dates and labels. Some tests map a whole fixture reply into typed records, others create a
 * record and set its fields directly. Much of it pins down caching: a derived value, once read,
 * usually stays even if its source text changes, while a NaN is worked out again. The order of
 * reads and writes inside a test is therefore part of what it checks.
 */
#include "RecordFixtures.h"
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/valueObjects/CategoryInventoryLevelItemVO.h"
#include "app/valueObjects/FuelKPIDetailsVO.h"
#include "app/valueObjects/FuelSalesVO.h"
#include "app/valueObjects/GPMVO.h"
#include "app/valueObjects/InventoryAdjustmentVO.h"
#include "app/valueObjects/StoreProfitCategoryVO.h"
#include "app/valueObjects/StoreSaleVO.h"
#include "app/valueObjects/TagVO.h"
#include "brenlo/json/ObjectMapper.h"
#include "platform/storage/RecordTypes.h"

#include <memory>

#include <cmath>

using namespace ledgerwick;
using brenlo::ObjectMapper;

class TestReportRecords : public QObject
{
    Q_OBJECT

    template<class T> QList<T *> reply(const char *fixture)
    {
        // The list returned holds bare pointers. The owner handed to the mapper is a member, so it
        // outlasts the test function that uses them.
        return ObjectMapper::mapArray<T>(lwtest::recordFixture(QString::fromLatin1(fixture)), nullptr, &m_owner);
    }

    QObject m_owner;

private slots:
    void initTestCase() { registerRecordTypes(); }

    void gpmPercent_data()
    {
        QTest::addColumn<QString>("gpm");
        QTest::addColumn<double>("percent");
        // The result is a percentage cut to two decimals toward minus infinity. 0.56999 is 56.999
        // percent and gives 56.99, where rounding would give 57; -0.123456 is -12.3456 percent and
        // gives -12.35, where dropping digits would give -12.34.
        QTest::newRow("0.2345") << "0.2345" << 23.45;
        // In doubles, 0.57 * 100 lands just below 57, so simply flooring that product to two
        // decimals would give 56.99.
        QTest::newRow("0.57, no binary error") << "0.57" << 57.0;
        QTest::newRow("0.29") << "0.29" << 29.0;
        QTest::newRow("negative, toward minus infinity") << "-0.123456" << -12.35;
        QTest::newRow("negative exact") << "-0.57" << -57.0;
        QTest::newRow("cut, not rounded") << "0.56999" << 56.99;
        QTest::newRow("whole") << "1" << 100.0;
        QTest::newRow("exponent") << "5.7e-1" << 57.0;
        QTest::newRow("empty") << "" << 0.0;
        // NaN in the expected column sends the row down its own branch in the test.
        QTest::newRow("no number") << "n/a" << qQNaN();
    }
    void gpmPercent()
    {
        QFETCH(QString, gpm);
        QFETCH(double, percent);
        GPMVO vo;
        vo.setGpm(gpm);
        if (std::isnan(percent)) {
            QVERIFY(std::isnan(vo.gpmPercent()));
            vo.setGpm(QStringLiteral("0.5"));
            QCOMPARE(vo.gpmPercent(), 50.0); // NaN is not kept
            return;
        }
        QCOMPARE(vo.gpmPercent(), percent);
        // The first read fixed the percentage, so the new text must not show. This holds for the
        // empty row too: its 0.0 counts as a worked-out value and is kept, unlike NaN.
        vo.setGpm(QStringLiteral("0.9"));
        QCOMPARE(vo.gpmPercent(), percent); // cached
    }

    void gpmReply()
    {
        const auto days = reply<GPMVO>("gpm.json");
        QCOMPARE(days.size(), 4);
        QCOMPARE(days.at(0)->gpmPercent(), 23.45);
        QCOMPARE(days.at(1)->gpmPercent(), 57.0);
        QCOMPARE(days.at(2)->gpm(), QStringLiteral("-0.123456")); // a number arrives as its text
        QCOMPARE(days.at(2)->gpmPercent(), -12.35);
        QCOMPARE(days.at(3)->gpmPercent(), 0.0);
        // The day carries no time of its own, so the derived date is midnight local time.
        QCOMPARE(days.at(1)->dateTime(), QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
    }

    void fuelSales()
    {
        const auto points = reply<FuelSalesVO>("fuelSales.json");
        QCOMPARE(points.size(), 4);
        QCOMPARE(points.at(0)->value(), 1840.5);
        QCOMPARE(points.at(2)->quantity(), QStringLiteral("1912"));
        // The number is derived from the quantity text: "1912" reads as 1912.0.
        QCOMPARE(points.at(2)->value(), 1912.0);
        QVERIFY(std::isnan(points.at(3)->value()));
        points.at(3)->setQuantity(QStringLiteral("12.5"));
        QCOMPARE(points.at(3)->value(), 12.5); // NaN was not kept

        FuelSalesVO *p = points.at(0);
        // A value set directly wins over the text: after the quantity becomes "99" the value is
        // still 0.0001. Setting NaN drops it, and the next read takes 99 from the text.
        p->setValue(0.0001);
        p->setQuantity(QStringLiteral("99"));
        QCOMPARE(p->value(), 0.0001);
        p->setValue(qQNaN());
        QCOMPARE(p->value(), 99.0);

        QCOMPARE(p->dateTime(), QDateTime(QDate(2024, 3, 3), QTime(0, 0)));
        const QDateTime month(QDate(2024, 3, 1), QTime(0, 0));
        // The date was already derived by the read above; an explicit one replaces it.
        p->setDateTime(month);
        QCOMPARE(p->dateTime(), month);
    }

    void derivedDatesAreCached_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("fuel sales") << "FuelSalesVO";
        QTest::newRow("pool margin") << "FuelKPIDetailsVO";
        QTest::newRow("store sales") << "StoreSaleVO";
        QTest::newRow("gpm") << "GPMVO";
    }
    void derivedDatesAreCached()
    {
        QFETCH(QString, type);
        // The record is reached through property names, so one test body serves all the classes in
        // the table.
        std::unique_ptr<QObject> r(platform::RecordTypes::create("ledgerwick::" + type));
        QVERIFY(r->property("dateTime").toDateTime().isNull()); // no date text: no date, nothing cached
        r->setProperty("date", QStringLiteral("2024-03-05"));
        QCOMPARE(r->property("dateTime").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        // The date was read once as 5 March 2024, so this later text has no effect on it.
        r->setProperty("date", QStringLiteral("2025-01-01"));
        QCOMPARE(r->property("dateTime").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    }

    void emptyDateText_data()
    {
        QTest::addColumn<QString>("type");
        // True means the invalid date from the first read is kept, so good text set later is
        // ignored. False means the date is worked out again from the new text.
        QTest::addColumn<bool>("cached");
        QTest::newRow("fuel sales: invalid date") << "FuelSalesVO" << true;
        QTest::newRow("store sales: invalid date") << "StoreSaleVO" << true;
        QTest::newRow("gpm: invalid date") << "GPMVO" << true;
        QTest::newRow("pool margin: no date") << "FuelKPIDetailsVO" << false;
    }
    void emptyDateText()
    {
        QFETCH(QString, type);
        QFETCH(bool, cached);
        std::unique_ptr<QObject> r(platform::RecordTypes::create("ledgerwick::" + type));
        r->setProperty("date", QStringLiteral(""));
        // This passes for both kinds of row; only the read after the next assignment tells them
        // apart. It also has to come first, because it is the read that may fill the cache.
        QVERIFY(!r->property("dateTime").toDateTime().isValid());
        r->setProperty("date", QStringLiteral("2024-03-05"));
        QCOMPARE(r->property("dateTime").toDateTime().isValid(), !cached);
    }

    void poolMarginReply()
    {
        const auto days = reply<FuelKPIDetailsVO>("poolMargin.json");
        QCOMPARE(days.size(), 3);
        QCOMPARE(days.at(0)->profit(), 392.16);
        QCOMPARE(days.at(1)->poolMargin(), 0.198);
        QVERIFY(std::isnan(days.at(1)->gallons())); // "1,876" is no number
        QVERIFY(std::isnan(days.at(2)->gallons())); // missing
        QVERIFY(days.at(2)->dateTime().isNull());

        QSignalSpy changes(days.at(0), &FuelKPIDetailsVO::propertyChange);
        const QDateTime month(QDate(2024, 3, 1), QTime(0, 0));
        days.at(0)->setDateTime(month);
        // Setting the same date again must stay silent, so two calls give one signal, whose first
        // argument is the property's name.
        days.at(0)->setDateTime(month);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).toString(), QStringLiteral("dateTime"));
    }

    void storeSalesReply()
    {
        const auto days = reply<StoreSaleVO>("storeSalesDetailed.json");
        QCOMPARE(days.size(), 2);
        QCOMPARE(days.at(0)->totalStore(), 4021.75);
        QCOMPARE(days.at(1)->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    }

    void profitByCategory()
    {
        const auto cats = reply<StoreProfitCategoryVO>("storeProfitByCategory.json");
        QCOMPARE(cats.size(), 3);
        QCOMPARE(cats.at(0)->labelField(), QStringLiteral("Tobacco $1,204"));
        QCOMPARE(cats.at(1)->profit(), QStringLiteral("-87"));
        // A loss is shown in parentheses instead of with a minus sign: profit "-87" becomes
        // "($87)". The profit field itself keeps the raw text.
        QCOMPARE(cats.at(1)->labelField(), QStringLiteral("Lottery ($87)"));
        QCOMPARE(cats.at(2)->labelField(), QStringLiteral("Car wash $0")); // no digits: a zero amount
    }

    void inventoryLevelsAndAdjustments()
    {
        const auto levels = reply<CategoryInventoryLevelItemVO>("categoryInventoryLevel.json");
        QCOMPARE(levels.at(0)->percent(), 24.61);
        QCOMPARE(levels.at(0)->value(), 12040.5);
        QCOMPARE(levels.at(1)->percent(), 18.2);

        const auto rows = reply<InventoryAdjustmentVO>("inventoryAdjustmentHistory.json");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->Short_Over(), -40.6);
        QCOMPARE(rows.at(1)->shift(), QStringLiteral("1"));
        QCOMPARE(rows.at(1)->Book_Inv(), 5118.2);
        QVERIFY(std::isnan(rows.at(1)->Short_Over())); // missing: NaN, shown as nothing
    }

    void tagTree()
    {
        const auto tags = reply<TagVO>("customTags.json");
        QCOMPARE(tags.size(), 3);
        QCOMPARE(tags.at(0)->parentid(), QStringLiteral("0"));
        QCOMPARE(tags.at(0)->tagid(), QVariant(9)); // a number keeps the number
        QCOMPARE(tags.at(1)->tagid(), QVariant(QStringLiteral("9-1")));
        // The tag id keeps whatever kind of value the reply had: a number, a text or, here, a
        // whole JSON object held as a CBOR map. Code that reads it must check the type first.
        QVERIFY(tags.at(2)->tagid().value<QCborValue>().isMap());
        QVERIFY(tags.at(0)->systemTagId().isNull());
        // Children point to their parent's id, not to its tagid.
        QCOMPARE(tags.at(2)->parentid(), tags.at(0)->id());
    }
};

LW_TEST_MAIN(TestReportRecords)
#include "tst_reportrecords.moc"
