#pragma once

#include "SimServer.h"
#include "platform/dialogs/IDialogs.h"

#include <QList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace lwtest {

/** Deterministic ground for every test: test paths, pinned locale, an injected store key. */
void prepare();

/**
 * From here on a warning or critical message that the running test did not declare with
 * QTest::ignoreMessage fails that test. Call between QTest::qInit (which installs the test log's
 * message handler) and QTest::qRun; stopFailingOnWarnings() hands the log's handler back.
 */
void failOnUnexpectedWarnings();
void stopFailingOnWarnings();

/** The request log warns of every held request: declares `count` of them for `path`. */
void expectSuspensions(int count, const QString &path, bool ioError = false);

/** The simulated back office in-process on port 0 with its own state folder, trusted by the app. */
class SimFixture
{
public:
    SimFixture();
    sim::SimServer &server() { return *m_server; }
    sim::SimServer *operator->() { return m_server.get(); }
    QString baseUrl() const { return m_server->baseUrl(); }
    QString stateDir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<sim::SimServer> m_server;
};

/** Dialogs that only record what they were asked to show. */
class RecordingDialogs : public platform::IDialogs
{
public:
    struct Toast
    {
        QString text;
        Duration duration;
        QColor color;
    };
    void toast(const QString &text, Duration duration, const QColor &color) override
    {
        toasts.append({text, duration, color});
    }
    void alert(const QString &title, const QString &message, const QStringList &buttons,
        std::function<void(int)> done) override
    {
        alerts.append(title + '|' + message);
        if (done)
            pendingAlert = std::move(done);
        Q_UNUSED(buttons)
    }
    using platform::IDialogs::options;
    void options(const QString &title, const QStringList &opts, std::function<void(int)> done,
        const OptionsDialog &dialog) override
    {
        optionLists.append(opts);
        optionTitles.append(title);
        optionDialogs.append(dialog);
        pendingOption = std::move(done);
    }
    using platform::IDialogs::pickDate;
    void pickDate(
        const QDateTime &initial, std::function<void(const QDateTime &)> done, const DateDialog &dialog) override
    {
        pickedFrom.append(initial);
        dateDialogs.append(dialog);
        pendingDate = std::move(done);
    }

    QList<Toast> toasts;
    QStringList alerts;
    QList<QStringList> optionLists;
    QStringList optionTitles;
    QList<OptionsDialog> optionDialogs;
    QList<QDateTime> pickedFrom;
    QList<DateDialog> dateDialogs;
    std::function<void(int)> pendingAlert, pendingOption;
    std::function<void(const QDateTime &)> pendingDate;
};

} // namespace lwtest

/**
 * QTEST_MAIN with the deterministic ground prepared before the test object exists, and with
 * every undeclared warning failing the test that raised it.
 */
#define LW_TEST_MAIN(TestObject)                                                                                       \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        lwtest::prepare();                                                                                             \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        QTest::qInit(&tc, argc, argv);                                                                                 \
        lwtest::failOnUnexpectedWarnings();                                                                            \
        const int failures = QTest::qRun();                                                                            \
        lwtest::stopFailingOnWarnings();                                                                               \
        QTest::qCleanup();                                                                                             \
        return failures;                                                                                               \
    }
