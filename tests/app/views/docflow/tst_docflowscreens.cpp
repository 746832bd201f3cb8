// The document-flow screens with their looks, at phone and tablet size, against the simulated back
// office: no QML warning, the calendar and the day's rows drawn, and a walk through them as a user
// would (a day opened by a tap, the date pop-up, a refresh, another location). With
// LW_SCREENSHOT_DIR set, each screen is also written there as a PNG.
#include "QmlTestWindow.h"
#include "ReportRig.h"

#include "app/controller/docflow/DocflowCalendarModel.h"
#include "app/navigation/CardRegistry.h"
#include "app/views/docflow/DocflowListView.h"
#include "platform/collections/ListCollection.h"

#include <QDir>
#include <QQmlComponent>

using namespace ledgerwick;

namespace {

// Does nothing unless LW_SCREENSHOT_DIR is set, so ordinary runs write no files. The folder is
// created if needed, and a picture that can't be saved doesn't fail the test.
void save(QQuickWindow &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

// Qt takes a plain function as message handler, which can't carry state, so the earlier handler
// and the collected warnings live at file level.
QtMessageHandler s_previous = nullptr;
QStringList s_warnings;
// Keeps the warnings that mention a qrc: address or QML and passes every message on to the earlier
// handler, so the usual log stays complete.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && (message.contains(QLatin1String("qrc:")) || message.contains(QLatin1String("QML"))))
        s_warnings.append(message);
    s_previous(type, context, message);
}

// With this date the calendar asks for 27 October to 27 December, which includes the 19th that
// screens() taps.
const QDateTime Now(QDate(2026, 12, 27), QTime(10, 0));

// The view is deleted in the destructor's body, before the members go, so the QML engine and the
// rig's services outlive it. setParentItem() sets the visual parent and doesn't take ownership,
// hence the explicit delete.
struct Screen
{
    lwtest::ReportRig rig;
    lwtest::QmlTestWindow win;
    DocflowListView *view = nullptr;

    explicit Screen(bool tablet) : win(tablet ? QSize(1024, 720) : QSize(400, 720))
    {
        // The window's size and the model's form factor are separate settings, and both have to
        // match the device under test.
        rig.model->formFactor()->setValue(QString::fromLatin1(tablet ? FormFactor::TABLET : FormFactor::PHONE));
        QQmlComponent c(&win.engine(), ViewRegistry::instance().find(QStringLiteral("DocflowListView")));
        view = qobject_cast<DocflowListView *>(c.create());
        // A constructor can't fail a test, so a QML error is logged and view stays null. Tests
        // therefore check view before they use it.
        if (!view) {
            qWarning("%s", qPrintable(c.errorString()));
            return;
        }
        view->setParentItem(win.root());
        view->setSize(win.window().size());
        view->setTitle(DocflowListView::text(QStringLiteral("merchandise_invoices")));
        view->setServices(rig.model, rig.service, &rig.ctx.bus(), &rig.dialogs);
    }
    ~Screen() { delete view; }
    bool settle()
    {
        // After the loads finish, another 150 ms let the scene catch up before it is tapped or
        // grabbed. The comma expression turns that wait into true; on a timeout it is skipped and
        // the result is false.
        return QTest::qWaitFor([this] { return view->pendingLoads() == 0; }, 10000) && (QTest::qWait(150), true);
    }
    // Finds an item of the look by its objectName, so renaming one in the QML breaks these tests.
    // Gives null if there is none.
    QQuickItem *part(const char *name) const { return view->findChild<QQuickItem *>(QString::fromLatin1(name)); }
    // The point is in the item's own coordinates. The default (0, 0) means the centre, so the
    // exact top left corner can't be asked for.
    void tap(QQuickItem *item, QPointF at = {})
    {
        const QPointF p = item->mapToScene(at.isNull() ? QPointF(item->width() / 2, item->height() / 2) : at);
        QTest::mouseClick(&win.window(), Qt::LeftButton, {}, p.toPoint());
    }
};

} // namespace

class TestDocflowScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        s_previous = qInstallMessageHandler(collect);
        DocflowListView::setClock([] { return Now; });
    }
    void cleanupTestCase()
    {
        DocflowListView::setClock({});
        qInstallMessageHandler(s_previous);
    }
    // Qt Test runs this before each data row too, so the tablet run doesn't inherit warnings from
    // the phone run. The ticker runs by itself here, unlike in the list view's tests, so settle()
    // needn't step it.
    void init()
    {
        s_warnings.clear();
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(false);
    }

    void screens_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    void screens()
    {
        QFETCH(bool, tablet);
        Screen s(tablet);
        QVERIFY(s.view);
        const QString name = tablet ? QStringLiteral("docflow-tablet") : QStringLiteral("docflow-phone");
        s.view->activated();
        QVERIFY(s.settle());
        QVERIFY(s.view->calendar()->count() > 0);
        auto *calendar = qobject_cast<QQuickItem *>(s.part("calendarList"));
        auto *dayList = qobject_cast<QQuickItem *>(s.part("dayList"));
        QVERIFY(calendar && dayList);
        QVERIFY(calendar->isVisible());
        // A tablet shows the calendar and the day's list side by side; a phone shows one at a
        // time.
        QCOMPARE(dayList->isVisible(), tablet);
        save(s.win.window(), name + QStringLiteral("-calendar"));

        // A tap on the row of 19 December opens its documents.
        int at = -1;
        for (int i = 0; i < s.view->calendar()->count(); ++i)
            if (s.view->calendar()->dateAt(i).date() == QDate(2026, 12, 19))
                at = i;
        QVERIFY(at >= 0);
        // A ListView creates items just around its visible part, and itemAtIndex() gives null for
        // the rest, so the row is scrolled into view first.
        QMetaObject::invokeMethod(calendar, "positionViewAtIndex", Q_ARG(int, at), Q_ARG(int, 0)); // ListView.Beginning
        QTest::qWait(50);
        QQuickItem *rowItem = nullptr;
        QMetaObject::invokeMethod(calendar, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, rowItem), Q_ARG(int, at));
        QVERIFY(rowItem);
        s.tap(rowItem, QPointF(rowItem->width() / 3, rowItem->height() - 20));
        // Waits for the three documents first: settle() alone would also succeed if the tap had
        // started no load.
        QVERIFY(QTest::qWaitFor([&] { return s.view->documentsCollection()->length() == 3; }, 10000));
        QVERIFY(s.settle());
        QVERIFY(dayList->isVisible());
        QCOMPARE(calendar->isVisible(), tablet);
        save(s.win.window(), name + QStringLiteral("-day"));

        // The date label opens the pop-up; closing it loads that day again.
        s.tap(s.part("dateLabel"));
        QTest::qWait(300);
        save(s.win.window(), name + QStringLiteral("-datepicker"));
        // Checked last, so it covers the calendar, the day and the pop-up together, and prints the
        // warnings if it fails.
        QVERIFY2(s_warnings.isEmpty(), qPrintable(s_warnings.join('\n')));
    }

    // Refresh and another location, as a user tries them.
    void walkThrough()
    {
        Screen s(false);
        QVERIFY(s.view);
        s.view->activated();
        QVERIFY(s.settle());
        // Choosing a day first means the refresh below reloads one that has documents; without it,
        // the refresh would ask for today, which has none.
        s.view->chooseDay(0);
        QVERIFY(s.settle());
        QVERIFY(s.view->documentsCollection()->length() > 0);
        s.rig.ctx.bus().dispatch(RefreshDataMessage());
        QVERIFY(s.settle());
        QVERIFY(s.view->documentsCollection()->length() > 0);
        s.tap(s.part("calendarButton"));
        QVERIFY(QTest::qWaitFor([&] { return s.view->calendarShown(); }, 3000));
        s.rig.choose(QStringLiteral("103"));
        QVERIFY(s.settle());
        // A new location clears the old one's documents while the calendar fills again.
        QCOMPARE(s.view->documentsCollection()->length(), 0);
        QVERIFY(s.view->calendar()->count() > 0);
        save(s.win.window(), QStringLiteral("docflow-phone-location103"));
        QVERIFY2(s_warnings.isEmpty(), qPrintable(s_warnings.join('\n')));
    }
};

LW_TEST_MAIN(TestDocflowScreens)
#include "tst_docflowscreens.moc"
