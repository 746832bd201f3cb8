/*
 * Takes the preferences of one euro account through two routes, mapped from a reply and then
 * turned to bytes and back, and holds both results against the same expected values in
 * checkEuroAccount(). A last test sets fields directly and counts the change signals.
 */
#include "TestSupport.h"

#include "app/valueObjects/AccountCurrencyVO.h"
#include "app/valueObjects/AccountDateFormatVO.h"
#include "app/valueObjects/AccountPreferencesVO.h"
#include "brenlo/json/ObjectMapper.h"
#include "platform/storage/ObjectSerializer.h"

#include <QCborArray>
#include <QCborMap>

#include <memory>

using namespace ledgerwick;

class TestAccountPreferencesVO : public QObject
{
    Q_OBJECT

    static void checkEuroAccount(const AccountPreferencesVO *p)
    {
        // A failed QVERIFY leaves only this helper, not the test that called it. It keeps the
        // lines below from using a null pointer, but a caller with more steps would go on.
        QVERIFY(p);
        QCOMPARE(p->translation_locale(), QStringLiteral("de_DE"));
        QCOMPARE(p->measuringsystem(), QStringLiteral("metric"));
        QVERIFY(p->date_format());
        QCOMPARE(p->date_format()->month_day_year(), QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(p->date_format()->month_short(), QStringLiteral("MMM"));
        QCOMPARE(p->date_format()->hours(), QString());
        const AccountCurrencyVO *c = p->currency();
        QVERIFY(c);
        QCOMPARE(c->name(), QStringLiteral("Euro"));
        QCOMPARE(c->full(), QStringLiteral("Euro (€)"));
        QCOMPARE(c->shortName(), QStringLiteral("EUR"));
        // The property is called short, a C++ keyword, so the accessor needs another name. Both
        // must give the same text.
        QCOMPARE(c->property("short").toString(), QStringLiteral("EUR"));
        QCOMPARE(c->simple(), QStringLiteral("€"));
        QCOMPARE(c->sign(), QStringLiteral("€"));
        QCOMPARE(c->ISOCode(), QStringLiteral("EUR"));
        QCOMPARE(c->position(), QStringLiteral("append"));
        QCOMPARE(c->brackets(), false);
    }

private slots:
    // The simulated back office answers with the same records the real one sends.
    void mapsThePreferencesReply()
    {
        lwtest::SimFixture sim;
        QCborMap account;
        // Finds the account by its e-mail, so its place in the list does not matter here.
        for (const QCborValue &a : sim->data(QStringLiteral("accounts")).toArray())
            if (a.toMap().value(QStringLiteral("email")).toString() == QLatin1String("owner@northgate.test"))
                account = a.toMap();
        std::unique_ptr<AccountPreferencesVO> prefs(
            brenlo::ObjectMapper::map<AccountPreferencesVO>(account.value(QStringLiteral("preferences"))));
        checkEuroAccount(prefs.get());
    }

    void survivesTheEncryptedStoreForm()
    {
        lwtest::SimFixture sim;
        // Here the account is picked by position: the second one must stay the euro account, or
        // checkEuroAccount() fails.
        const QCborValue json
            = sim->data(QStringLiteral("accounts")).toArray().at(1).toMap().value(QStringLiteral("preferences"));
        std::unique_ptr<AccountPreferencesVO> prefs(brenlo::ObjectMapper::map<AccountPreferencesVO>(json));
        bool ok = false;
        const QVariant back = platform::ObjectSerializer::fromBytes(
            platform::ObjectSerializer::toBytes(QVariant::fromValue<QObject *>(prefs.get())), &ok);
        QVERIFY(ok);
        // The restored object comes back as a bare pointer that the test has to delete. If its
        // class were lost on the way, the cast below would give null and the helper's first check
        // would fail.
        std::unique_ptr<QObject> copy(back.value<QObject *>());
        checkEuroAccount(qobject_cast<AccountPreferencesVO *>(copy.get()));
    }

    void bindableFieldsAnnounceChanges()
    {
        AccountPreferencesVO p;
        AccountCurrencyVO c;
        QSignalSpy prefChanges(&p, &AccountPreferencesVO::propertyChange);
        QSignalSpy currencyChanges(&c, &AccountCurrencyVO::propertyChange);
        p.setCurrency(&c);
        // Setting the same value again must stay silent, so the two calls count as one change.
        p.setCurrency(&c);
        p.setMeasuringsystem(QStringLiteral("us"));
        c.setShortName(QStringLiteral("USD"));
        c.setShortName(QStringLiteral("USD"));
        c.setBrackets(true);
        // One for the currency and one for the measuring system. Changes inside the currency
        // object are announced by that object only and do not raise this count.
        QCOMPARE(prefChanges.count(), 2);
        QCOMPARE(prefChanges.at(1).at(0).toString(), QStringLiteral("measuringsystem"));
        QCOMPARE(currencyChanges.count(), 2);
        // The signal carries the property name first, here short and not shortName, and the new
        // value third.
        QCOMPARE(currencyChanges.at(0).at(0).toString(), QStringLiteral("short"));
        QCOMPARE(currencyChanges.at(0).at(2).toString(), QStringLiteral("USD"));
        QCOMPARE(currencyChanges.at(1).at(0).toString(), QStringLiteral("brackets"));
    }
};

LW_TEST_MAIN(TestAccountPreferencesVO)
#include "tst_accountpreferencesvo.moc"
