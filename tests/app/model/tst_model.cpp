/*
 * Checks the small state objects the application shares: the model, form factor, load status,
 * service addresses, location label and list event. Most tests put a spy on an object, call its
 * setters and count the signals, because listeners depend on when a change is announced and when
 * it is not. The state to start from is set before the spy is created, so that only the step under
 * test is counted. The objects live on the stack of each test and share nothing between tests.
 */
#include "TestSupport.h"

#include "app/events/ListsEvent.h"
#include "app/model/DataStatus.h"
#include "app/model/FormFactor.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "platform/settings/Settings.h"

#include <QApplication>

using namespace ledgerwick;

class TestModel : public QObject
{
    Q_OBJECT
private slots:
    // Five setter calls give two notices: repeating a value is silent, and so is hiding the
    // sidebar, which is hidden from the start. The arguments of a notice are property name, old
    // value and new value.
    void modelAnnouncesRealChangesOnly()
    {
        Model m(nullptr);
        QSignalSpy spy(&m, &Model::propertyChange);
        LocationModel loc;
        m.setSelectedLocation(&loc);
        m.setSelectedLocation(&loc);
        m.setAccountUrl(QStringLiteral("https://acct"));
        m.setAccountUrl(QStringLiteral("https://acct"));
        m.setSidebarVisible(false);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("selectedLocation"));
        QCOMPARE(spy.at(0).at(2).value<QObject *>(), &loc);
        QCOMPARE(spy.at(1).at(1).toString(), QString());
        QCOMPARE(spy.at(1).at(2).toString(), QStringLiteral("https://acct"));
        m.setSelectedLocation(nullptr);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(1).value<QObject *>(), &loc);
        QVERIFY(m.formFactor()->isPhone());
    }

    // Unlike Model, this object reports each assignment: PHONE on a new object is announced
    // although a phone is already the default.
    void formFactorAlwaysAnnounces()
    {
        FormFactor f;
        QSignalSpy spy(&f, &FormFactor::change);
        f.setValue(FormFactor::PHONE);
        QCOMPARE(spy.count(), 1);
        f.setValue(FormFactor::TABLET);
        QCOMPARE(spy.count(), 2);
        QVERIFY(f.isTablet());
        QVERIFY(!f.isPhone());
        QCOMPARE(f.toString(), QStringLiteral("tablet"));
    }

    // The last two columns count the general change signal and the separate ready signal. Entering
    // READY sends both, any other change only the first, and setting READY again sends neither.
    void dataStatusTransitions_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("readies");
        QTest::newRow("loading to ready") << int(DataStatus::LOADING) << int(DataStatus::READY) << 1 << 1;
        QTest::newRow("ready again") << int(DataStatus::READY) << int(DataStatus::READY) << 0 << 0;
        QTest::newRow("loading to error") << int(DataStatus::LOADING) << int(DataStatus::ERROR) << 1 << 0;
        QTest::newRow("ready to dirty") << int(DataStatus::READY) << int(DataStatus::DIRTY) << 1 << 0;
    }
    void dataStatusTransitions()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, changes);
        QFETCH(int, readies);
        DataStatus s;
        // Set before the spies exist, so the starting status adds nothing to their counts.
        s.setStatus(from);
        QSignalSpy change(&s, &DataStatus::change);
        QSignalSpy ready(&s, &DataStatus::ready);
        s.setStatus(to);
        QCOMPARE(change.count(), changes);
        QCOMPARE(ready.count(), readies);
        QCOMPARE(s.isReady(), to == DataStatus::READY);
        QCOMPARE(s.isError(), to == DataStatus::ERROR);
        QCOMPARE(s.isDirty(), to == DataStatus::DIRTY);
        QCOMPARE(s.isLoading(), to == DataStatus::LOADING);
    }

    void serviceConfigFillsOnlyEmptyFields()
    {
        platform::Settings settings;
        settings.setValue(platform::Settings::MainHost, "https://main");
        settings.setValue(platform::Settings::PimApi, "https://pim");
        settings.setValue(platform::Settings::EdiHost, "https://edi");
        ServiceConfig cfg(&settings);
        QCOMPARE(cfg.basic_service_url(), QStringLiteral("https://main"));
        cfg.setPim_api_url(QStringLiteral("https://pim-numbered"));
        cfg.setEdi_api_url(QString());
        cfg.init();
        QCOMPARE(cfg.pim_api_url(), QStringLiteral("https://pim-numbered"));
        QCOMPARE(cfg.edi_api_url(), QStringLiteral("https://edi"));
    }

    // Two signals are expected: one for setting the record and one because the location passes on
    // a change inside the record. A view bound to the label thus follows a renaming without the
    // record being set again.
    void locationLabelFollowsItsRecord()
    {
        LocationModel loc;
        QCOMPARE(loc.label(), QString());
        QCOMPARE(loc.status()->status(), int(DataStatus::INIT));
        LocationVO vo;
        vo.setDescription(QStringLiteral("Maple Ridge #1"));
        QSignalSpy spy(&loc, &LocationModel::locationVOChanged);
        loc.setLocationVO(&vo);
        QCOMPARE(loc.label(), QStringLiteral("Maple Ridge #1"));
        vo.setDescription(QStringLiteral("Maple Ridge #2"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(loc.label(), QStringLiteral("Maple Ridge #2"));
    }

    // Each change is given as name, old value and new value and ends up in a map under its name,
    // so "price" leads to a map whose "newValue" is 2.0.
    void listsEventFilesChangesByName()
    {
        const ListsEvent e(ListsEvent::SAVE_ITEM, 5, {{"price", 1.5, 2.0}, {"name", "a", "b"}});
        QCOMPARE(e.type, QStringLiteral("saveItem"));
        QCOMPARE(e.propertiesChanged.size(), 2);
        QCOMPARE(e.propertiesChanged.value("price").toMap().value("newValue").toDouble(), 2.0);
        QVERIFY(e.bubbles && e.cancelable);
        QVERIFY(ListsEvent(ListsEvent::ITEM_TAP, {}).propertiesChanged.isEmpty());
    }
};

LW_TEST_MAIN(TestModel)
#include "tst_model.moc"
