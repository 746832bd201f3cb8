/*
 * Sends analytics hits through one process-wide MeasurementClient. setCollector stores the address
 * and the HTTP client first, configure then builds the tracker from them, and the sending methods
 * hand it a hit type with its field pairs, or return at once while there is no tracker. Building
 * and sending run inside guarded(), which turns an exception into a debug log line.
 */
#include "GAAppTracker.h"

#include "brenlo/json/Json.h"
#include "platform/analytics/MeasurementClient.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>

#include <exception>

namespace ledgerwick {

namespace {

Q_LOGGING_CATEGORY(lcTracker, "lw.analytics.tracker")

struct State
{
    // Turns null by itself when the client is destroyed, as happens when the application object
    // that owns it goes; the static state outlives both.
    QPointer<platform::MeasurementClient> tracker;
    QString collector;
    QPointer<QNetworkAccessManager> network;
};

State &state()
{
    static State s;
    return s;
}

template<class F> void guarded(F &&f)
{
    try {
        f();
    } catch (const std::exception &e) {
        qCDebug(lcTracker) << "analytics failed:" << e.what();
    } catch (...) {
        qCDebug(lcTracker) << "analytics failed";
    }
}

QString labelText(const QVariant &label)
{
    if (!label.isValid() || label.isNull())
        return {};
    // Text is taken as it stands, since JSON would put it in quotes.
    if (label.metaType().id() == QMetaType::QString)
        return label.toString();
    return QString::fromUtf8(brenlo::Json::stringify(label));
}

} // namespace

void GAAppTracker::setCollector(const QString &collectorUrl, QNetworkAccessManager *network)
{
    // An existing tracker gets the new network at once, but a new address reaches only the next
    // tracker that configure() makes.
    state().collector = collectorUrl;
    state().network = network;
    if (state().tracker)
        state().tracker->setNetwork(network);
}

void GAAppTracker::configure(const QString &propertyId, bool debug)
{
    guarded([&] {
        // The old client goes first: if making the new one throws, the pointer stays null and
        // later hits are dropped.
        delete state().tracker.data();
        auto *t = new platform::MeasurementClient(propertyId, state().collector, debug, QCoreApplication::instance());
        t->setNetwork(state().network);
        state().tracker = t;
    });
}

platform::MeasurementClient *GAAppTracker::tracker()
{
    return state().tracker;
}

void GAAppTracker::reset()
{
    delete state().tracker.data();
    state().tracker = nullptr;
}

void GAAppTracker::screenview(const QString &screenName)
{
    guarded([&] {
        if (!state().tracker || screenName.isEmpty())
            return;
        state().tracker->send(QStringLiteral("screenview"), {{QStringLiteral("cd"), screenName}});
    });
}

void GAAppTracker::exception(const QString &description, bool fatal)
{
    guarded([&] {
        if (!state().tracker)
            return;
        state().tracker->send(QStringLiteral("exception"),
            {{QStringLiteral("exd"), description},
                {QStringLiteral("exf"), fatal ? QStringLiteral("1") : QStringLiteral("0")}});
    });
}

void GAAppTracker::eventInteraction(const QString &category, const QString &action, const QVariant &label, int value)
{
    guarded([&] {
        if (!state().tracker || category.isEmpty() || action.isEmpty())
            return;
        QList<QPair<QString, QString>> fields {{QStringLiteral("ec"), category}, {QStringLiteral("ea"), action}};
        if (const QString text = labelText(label); !text.isEmpty())
            fields.append({QStringLiteral("el"), text});
        // 0 is a real value and is sent as "0"; the default of -1 leaves the field out.
        if (value >= 0)
            fields.append({QStringLiteral("ev"), QString::number(value)});
        state().tracker->send(QStringLiteral("event"), fields);
    });
}

} // namespace ledgerwick
