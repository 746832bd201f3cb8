// Prints how many values per second the currency formatter and formatDate turn into text, the two
// formattings every list row goes through.
#include "TestSupport.h"
#include "app/utils/DateUtils.h"
#include "app/utils/F.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

// Calls run with each index and adds up the lengths it returns. Printing the sum makes the results
// count, so the formatting can't be dropped as unused, and it shows if the output changes between
// builds.
void report(const char *what, int count, const std::function<qsizetype(int)> &run)
{
    QElapsedTimer timer;
    timer.start();
    qsizetype chars = 0;
    for (int i = 0; i < count; ++i)
        chars += run(i);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%-44s %10.0f values/s  (%d values, %.3f s, %lld chars)\n", what, count / seconds, count, seconds,
        qlonglong(chars));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    lwtest::prepare();
    constexpr int Count = 200000;
    // Both currency measurements use this one formatter, so fetching it isn't timed.
    auto *money = ledgerwick::F::getInstance()->currency2();

    // The values run from -137,000 to just under 137,000, so half of them are negative.
    report("currency2, numbers", Count, [&](int i) { return money->format((i - Count / 2) * 1.37).size(); });
    // The texts are made beforehand and reused in turn. Even entries have a dollar sign and odd
    // ones brackets: entry 1 is (1234.56), entry 2 is $2469.12.
    QStringList texts;
    for (int i = 0; i < 1000; ++i)
        texts << (i % 2 ? QStringLiteral("(%1)") : QStringLiteral("$%1")).arg(i * 1234.56, 0, 'f', 2);
    report("currency2, back-office texts", Count, [&](int i) { return money->format(texts.at(i % 1000)).size(); });

    // Steps of 37 seconds carry the 200,000 stamps from January 1 into late March, so minutes,
    // hours, days and months all vary. The addSecs() call is part of each time below.
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    report("formatDate, default pattern", Count,
        [&](int i) { return ledgerwick::DateUtils::formatDate(start.addSecs(i * 37)).size(); });
    report("formatDate, \"MM/dd/yyyy hh:mm a\"", Count, [&](int i) {
        return ledgerwick::DateUtils::formatDate(start.addSecs(i * 37), QStringLiteral("MM/dd/yyyy hh:mm a")).size();
    });
    report("dateTimeFormat mask \"MM/DD/YY L:NN:SS A\"", Count, [&](int i) {
        return ledgerwick::DateUtils::dateTimeFormat(start.addSecs(i * 37), QStringLiteral("MM/DD/YY L:NN:SS A"))
            .size();
    });
    return 0;
}
