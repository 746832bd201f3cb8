#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

class QNetworkAccessManager;

namespace platform {
class MeasurementClient;
}

namespace ledgerwick {

/**
 * The app's analytics: screen views, events and exceptions as hits of the measurement protocol.
 * Every operation does nothing before configure() and never throws: analytics must not disturb
 * the user's action.
 */
class GAAppTracker
{
public:
    /** Where hits go and on which HTTP client; set by the context before configure(). */
    static void setCollector(const QString &collectorUrl, QNetworkAccessManager *network);
    /** Makes the tracker; a debug build only logs its hits. */
    static void configure(const QString &propertyId, bool debug = false);
    /** The tracker, null before configure(). */
    static platform::MeasurementClient *tracker();
    /** Drops the tracker (tests). */
    static void reset();

    static void screenview(const QString &screenName);
    static void exception(const QString &description, bool fatal = false);
    /** A label that is no text goes as its JSON text; an empty label and a value below 0 are left out. */
    static void eventInteraction(
        const QString &category, const QString &action, const QVariant &label = QString(), int value = -1);
};

} // namespace ledgerwick
