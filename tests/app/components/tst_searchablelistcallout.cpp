/*
 * Checks the searchable pop-up list and the filter model behind it. Rows are copied in from a list
 * or a collection, each gets a label from a field or a function, and the search text narrows the
 * model to the rows whose label contains it, ignoring case. The callout tests then follow one use
 * from opening through typing to pressing a row, which closes the pop-up and reports that row.
 */
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/components/CalloutFilterModel.h"
#include "app/components/SearchableListCallout.h"
#include "app/components/SelectableList.h"
#include "platform/collections/ListCollection.h"

#include <QAbstractItemModelTester>

using namespace ledgerwick;

namespace {

// An invalid name gives a row without the "name" field, which is a different case from a row whose
// name is empty.
QVariantMap named(const QVariant &name)
{
    return name.isValid() ? QVariantMap {{"name", name}} : QVariantMap {{"other", 1}};
}

// A row without a name is listed as "-", so it can be told from an empty name when a comparison
// fails.
QStringList shown(const CalloutFilterModel &m)
{
    QStringList out;
    for (int i = 0; i < m.length(); ++i)
        out.append(m.getItemAt(i).toMap().value("name", "-").toString());
    return out;
}

} // namespace

class TestSearchableListCallout : public QObject
{
    Q_OBJECT

private slots:
    void filter_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QStringList>("rows");
        // Both sides are compared without regard to case, so "A" also finds the small letters in
        // "beta" and "Élan".
        QTest::newRow("a in every case") << "A" << QStringList {"Alpha", "beta", "GAMMA", "Élan", "CAFÉ"};
        QTest::newRow("ta") << "ta" << QStringList {"beta"};
        QTest::newRow("x matches none") << "x" << QStringList {};
        QTest::newRow("accented capital found by small letter") << "é" << QStringList {"Élan", "CAFÉ"};
        QTest::newRow("accents are letters of their own") << "cafe" << QStringList {};
        QTest::newRow("accented needle") << "Café" << QStringList {"CAFÉ"};
        QTest::newRow("no trimming") << "a " << QStringList {};
        // An empty needle is still a filter: the row with the empty name and the row without a
        // name drop out, leaving five of seven.
        QTest::newRow("empty shows labelled rows") << "" << QStringList {"Alpha", "beta", "GAMMA", "Élan", "CAFÉ"};
    }
    void filter()
    {
        QFETCH(QString, needle);
        QFETCH(QStringList, rows);
        CalloutFilterModel m;
        // The tester listens to the model's signals, so it is attached before the rows go in and
        // reports broken model rules as test failures.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setLabelField("name");
        m.setRows({named("Alpha"), named("beta"), named("GAMMA"), named(""), named(QVariant()), named("Élan"),
            named("CAFÉ")});
        // Before the first call of filter the model shows the rows unfiltered, the two unlabelled
        // ones included.
        QCOMPARE(m.length(), 7);
        m.filter(needle);
        QCOMPARE(shown(m), rows);
    }

    void labelFunctionReplacesLabelField()
    {
        CalloutFilterModel m;
        m.setLabelField("name");
        m.setLabelFunction([](const QVariant &row) { return row.toMap().value("code"); });
        // The second row has no code, so its label is empty. "Zulu" contains a z but is not found,
        // because the name no longer counts.
        m.setRows({QVariantMap {{"name", "Alpha"}, {"code", "Z1"}}, QVariantMap {{"name", "Zulu"}}});
        m.filter("z");
        QCOMPARE(m.length(), 1);
        QCOMPARE(m.getItemAt(0).toMap().value("code").toString(), QStringLiteral("Z1"));
    }

    void copiesTheGivenRows()
    {
        SearchableListCallout callout;
        platform::ListCollection given(QVariantList {named("Alpha"), named("beta")});
        callout.setLabelField("name");
        callout.setDataProvider(QVariant::fromValue<QObject *>(&given));
        // The callout holds a copy, so a row added to the collection afterwards shows up only when
        // the collection is set again.
        given.addItem(named("gamma"));
        QCOMPARE(callout.rows()->length(), 2);
        // A null collection leaves the copy.
        callout.setDataProvider(QVariant());
        QCOMPARE(callout.rows()->length(), 2);
        callout.setDataProvider(QVariant::fromValue<QObject *>(&given));
        QCOMPARE(callout.rows()->length(), 3);
    }

    void openingEmptiesTheSearch()
    {
        SearchableListCallout callout;
        QQuickItem owner;
        callout.setLabelField("name");
        callout.setDataProvider(QVariantList {named("Alpha"), named("beta"), named(QVariant())});
        QSignalSpy focus(&callout, &SearchableListCallout::searchFocusRequested);
        callout.open(&owner, true);
        QCOMPARE(focus.count(), 1);
        // Never filtered: the unlabelled row shows.
        QCOMPARE(callout.list()->length(), 3);
        // The search narrows the list to "beta", which gives the next opening something to reset.
        callout.setSearchText("be");
        QCOMPARE(callout.list()->length(), 1);
        callout.close();

        callout.setPreventAutoFocus(true);
        callout.open(&owner, true);
        QCOMPARE(focus.count(), 1);
        QCOMPARE(callout.searchText(), QString());
        // Emptying the used search runs the filter with an empty needle, so the unlabelled row
        // that showed at the first opening is now left out.
        QCOMPARE(callout.list()->length(), 2);
    }

    void choosingARowCloses()
    {
        SearchableListCallout callout;
        QQuickItem owner;
        callout.setLabelField("name");
        callout.setDataProvider(QVariantList {named("Alpha"), named("beta"), named("gamma")});
        QSignalSpy closed(&callout, &PopUpContainer::closed);
        callout.open(&owner, true);
        callout.setSearchText("g");
        // The position counts in the filtered list: with "g" typed, row 0 is "gamma", which is the
        // third of the given rows.
        callout.list()->pressRow(0);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), true);
        QCOMPARE(closed.at(0).at(1).toMap().value("name").toString(), QStringLiteral("gamma"));
        QCOMPARE(callout.list()->selectedItem().toMap().value("name").toString(), QStringLiteral("gamma"));
        QVERIFY(!callout.isOpen());
    }

    void qmlLabelFunction()
    {
        lwtest::QmlTestWindow w;
        std::unique_ptr<QObject> o(w.create("L.SearchableListCallout {\n labelField: 'name'\n"
                                            " labelFunction: function(r) { return r.code }\n}"));
        auto *callout = qobject_cast<SearchableListCallout *>(o.get());
        QVERIFY(callout);
        // "K9" matches the "k". The second row has no code, so its label is empty and the k in its
        // name does not count.
        callout->setDataProvider(
            QVariantList {QVariantMap {{"name", "Alpha"}, {"code", "K9"}}, QVariantMap {{"name", "K-line"}}});
        callout->setSearchText("k");
        QCOMPARE(callout->rows()->length(), 1);
    }
};

LW_TEST_MAIN(TestSearchableListCallout)
#include "tst_searchablelistcallout.moc"
