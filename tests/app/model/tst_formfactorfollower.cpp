// Following the model's form factor: at once, on a change of the current one, on a replaced one
// (and no longer the one it replaced), and nothing after stop, a new follow or the receiver's end.
#include "TestSupport.h"

#include "app/model/FormFactor.h"
#include "app/model/FormFactorFollower.h"
#include "app/model/Model.h"

#include <memory>

using namespace ledgerwick;

// Each test counts how often the callback runs, so both a missed and a surplus notification show
// up as a wrong number.
class TestFormFactorFollower : public QObject
{
    Q_OBJECT
private slots:
    void followsTheCurrentFormFactor()
    {
        Model model(nullptr);
        FormFactor first(QString::fromLatin1(FormFactor::PHONE));
        FormFactor second(QString::fromLatin1(FormFactor::PHONE));
        model.setFormFactor(&first);
        QObject receiver;
        FormFactorFollower follower;
        int runs = 0;
        // follow() runs the callback once straight away, before anything has changed.
        follower.follow(&model, &receiver, [&] { ++runs; });
        QCOMPARE(runs, 1);
        first.setValue(QString::fromLatin1(FormFactor::TABLET));
        QCOMPARE(runs, 2);
        model.setFormFactor(&second);
        QCOMPARE(runs, 3);
        // The first form factor has been replaced, so its change must not be counted any more.
        first.setValue(QString::fromLatin1(FormFactor::PHONE));
        QCOMPARE(runs, 3);
        second.setValue(QString::fromLatin1(FormFactor::TABLET));
        QCOMPARE(runs, 4);
        // Setting null is itself a change and runs the callback; after it the second one is no
        // longer followed.
        model.setFormFactor(nullptr);
        QCOMPARE(runs, 5);
        second.setValue(QString::fromLatin1(FormFactor::PHONE));
        QCOMPARE(runs, 5);
        model.setFormFactor(&first);
        first.setValue(QString::fromLatin1(FormFactor::TABLET));
        // Two runs since 5: one for setting the first form factor again, one for its change from
        // PHONE to TABLET.
        QCOMPARE(runs, 7);
    }

    void endsWhereItIsTold_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("stop") << QStringLiteral("stop");
        QTest::newRow("another model") << QStringLiteral("another model");
        QTest::newRow("no model") << QStringLiteral("no model");
        QTest::newRow("receiver gone") << QStringLiteral("receiver gone");
    }
    // The count is 1 from the initial follow() and must stay there, whichever way the following
    // ended.
    void endsWhereItIsTold()
    {
        QFETCH(QString, end);
        Model model(nullptr);
        Model other(nullptr);
        FormFactor form;
        model.setFormFactor(&form);
        auto receiver = std::make_unique<QObject>();
        FormFactorFollower follower;
        int runs = 0;
        follower.follow(&model, receiver.get(), [&] { ++runs; });
        if (end == QLatin1String("stop"))
            follower.stop();
        else if (end == QLatin1String("another model"))
            follower.follow(&other, receiver.get(), [] {});
        else if (end == QLatin1String("no model"))
            follower.follow(nullptr, receiver.get(), [&] { ++runs; });
        else
            receiver.reset();
        // A value change and a replaced form factor are both tried, since each would run the
        // callback if still followed.
        form.setValue(QString::fromLatin1(FormFactor::TABLET));
        model.setFormFactor(nullptr);
        QCOMPARE(runs, 1);
    }
};

LW_TEST_MAIN(TestFormFactorFollower)
#include "tst_formfactorfollower.moc"
