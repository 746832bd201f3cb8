/*
 * Runs one list through adding, replacing and removing while Qt's model tester watches that the
 * model's signals and indexes stay consistent. A spy counts the length changes over the whole
 * sequence, so a further edit may change the number expected at the end.
 */
#include "TestSupport.h"

#include "platform/collections/ListCollection.h"

#include <QAbstractItemModelTester>
#include <QApplication>

using platform::ListCollection;

class TestListCollection : public QObject
{
    Q_OBJECT
private slots:
    void editsUnderTheModelTester()
    {
        ListCollection list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy length(&list, &ListCollection::lengthChanged);
        QObject record;
        list.addItem(QVariant::fromValue(&record));
        list.addItem(QStringLiteral("b"));
        list.addItemAt(1, 0);
        QCOMPARE(list.toArray(), (QVariantList {1, QVariant::fromValue(&record), QStringLiteral("b")}));
        // An object has no display text; it is reached through ItemRole instead.
        QCOMPARE(list.data(list.index(1), Qt::DisplayRole), QVariant());
        QCOMPARE(list.data(list.index(2), Qt::DisplayRole).toString(), QStringLiteral("b"));
        QCOMPARE(list.data(list.index(1), ListCollection::ItemRole).value<QObject *>(), &record);
        QCOMPARE(list.removeItemAt(0), QVariant(1));
        // An index past the end gives an invalid value and changes nothing.
        QVERIFY(!list.removeItemAt(5).isValid());
        list.setItemAt(QStringLiteral("c"), 1);
        QCOMPARE(list.getItemIndex(QStringLiteral("c")), 1);
        list.removeAll();
        QCOMPARE(list.length(), 0);
        // Three adds, one removal and removeAll make 5. Replacing an item and the removal out of
        // range do not count.
        QCOMPARE(length.count(), 5);
    }
};

LW_TEST_MAIN(TestListCollection)
#include "tst_listcollection.moc"
