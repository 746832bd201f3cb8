/*
 * Presses a row of a sectioned list and checks that a section header can be neither selected nor
 * reported as a change, while an ordinary row can. A row is a header when the field named by
 * setSectionField holds a truthy value, so a missing field, false, 0 and an empty text leave it
 * selectable.
 */
#include "TestSupport.h"
#include "app/components/SectionList.h"

using ledgerwick::SectionList;

class TestSectionList : public QObject
{
    Q_OBJECT

private slots:
    void headersCannotBePressed_data()
    {
        QTest::addColumn<QVariant>("row");
        QTest::addColumn<bool>("selects");
        // The map is wrapped in a QVariant because Qt Test requires the streamed type to be
        // exactly the column's type.
        QTest::newRow("header") << QVariant(QVariantMap {{"isHeader", true}, {"name", "East"}}) << false;
        QTest::newRow("header by text") << QVariant(QVariantMap {{"isHeader", "yes"}}) << false;
        QTest::newRow("item") << QVariant(QVariantMap {{"name", "Store 1"}}) << true;
        QTest::newRow("false") << QVariant(QVariantMap {{"isHeader", false}}) << true;
        QTest::newRow("empty") << QVariant(QVariantMap {{"isHeader", ""}}) << true;
        QTest::newRow("zero") << QVariant(QVariantMap {{"isHeader", 0}}) << true;
    }
    void headersCannotBePressed()
    {
        QFETCH(QVariant, row);
        QFETCH(bool, selects);
        SectionList list;
        list.setSectionField(QStringLiteral("isHeader"));
        // The tested row stands second, so a successful press gives index 1, distinct from the
        // first row and from the -1 of no selection.
        list.setDataProvider(QVariantList {QVariantMap {{"name", "first"}}, row});
        QSignalSpy change(&list, &SectionList::change);
        list.pressRow(1);
        QCOMPARE(list.selectedIndex(), selects ? 1 : -1);
        QCOMPARE(change.count(), selects ? 1 : 0);
    }
};

LW_TEST_MAIN(TestSectionList)
#include "tst_sectionlist.moc"
