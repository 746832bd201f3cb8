#pragma once

#include "KRVVideoGroup.h"
#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"

#include <QCborArray>
#include <QCborMap>
#include <QDateTime>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace brenlo {
class IService;
}
namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

namespace api {
class OrderVO;
}
class IPricebookBrowser;
class ItemSetupStationlevel;
class Model;

/**
 * One event of the POS journal in full: its amounts and tenders, dates, cashier, register and
 * further register data, its item lines with their badges, and its recorded clips, which the
 * video group plays. An ordering-product line looks its order up and shows the customer's
 * receipt full screen; any other line opens its item in the price book.
 */
class KRVJournalEventCard : public Card, public IRecordCard, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    /** Summary rows: {name, value, bold} maps. */
    Q_PROPERTY(platform::ListCollection *basicInfoList READ basicInfoList CONSTANT)
    /** The event's item lines, its `detail_info` objects (QCborMap) in order. */
    Q_PROPERTY(platform::ListCollection *detailsInfoList READ detailsInfoList CONSTANT)
    /** The event's clips, its `video` objects (QCborMap) in order. */
    Q_PROPERTY(platform::ListCollection *camerasList READ camerasList CONSTANT)
    Q_PROPERTY(int selectedClipIndex READ selectedClipIndex WRITE setSelectedClipIndex NOTIFY selectedClipIndexChanged)
    /** The video panel that plays the chosen clip. */
    Q_PROPERTY(ledgerwick::KRVVideoGroup *videoGroup READ videoGroup WRITE setVideoGroup NOTIFY videoGroupChanged)
public:
    /** Seconds between a clip change and its hand-over to the video panel. */
    static constexpr double ClipDelay = 0.5;

    explicit KRVJournalEventCard(QQuickItem *parent = nullptr);
    ~KRVJournalEventCard() override;

    platform::ListCollection *basicInfoList() const { return m_basicInfo; }
    platform::ListCollection *detailsInfoList() const { return m_details; }
    platform::ListCollection *camerasList() const { return m_cameras; }
    int selectedClipIndex() const { return m_selectedClip; }
    void setSelectedClipIndex(int index);
    KRVVideoGroup *videoGroup() const { return m_videoGroup; }
    void setVideoGroup(KRVVideoGroup *group);
    QCborMap posJournalEvent() const { return m_event; }

    void setServices(brenlo::IService *service, Model *model, IPricebookBrowser *browser, platform::IDialogs *dialogs,
        platform::MessageBus *bus);

    void init(const QVariant &record) override;
    /** A press on a line's show-item control (the line with its `bWarning`). */
    Q_INVOKABLE void showItemButton_clickHandler(const QVariant &pressEvent, const QVariant &line);
    /** A tap on a line: its message as a toast, when it has one. */
    Q_INVOKABLE void lineTapped(const QString &message);
    Q_INVOKABLE void backPressed() { close(false); }
    /** The text of a clip row. */
    Q_INVOKABLE QString clipLabel(int index) const;

    /** The summary rows of an event; the rows before one that cannot be built. */
    static QVariantList summaryRows(const QCborMap &event);
    /** The integer of the first run of digits of a line's description; empty when it has none. */
    static QString orderNumberOf(const QString &description);
    /** A line's amount text read as money: "$1,234.50" and "($1,234.50)" give 1234.5; NaN when none. */
    static double orderTotalOf(const QString &total);
    /** The lookup's filter: the location, a day before the event, and the order number. */
    static QCborArray orderFilter(const QString &locationId, const QDateTime &eventTime, const QString &number);
    /** A date-time text read as DateUtils reads it; invalid when it is none or does not read. */
    static QDateTime readDateTime(const QCborValue &text);
    /** Whether an order has the number and, to the cent, the total of a line. */
    static bool sameOrder(const api::OrderVO &order, const QString &number, double total);

    void wired(platform::Context &context) override;

signals:
    void selectedClipIndexChanged();
    void videoGroupChanged();

protected:
    void componentComplete() override;

private:
    void clear();
    void clipSelectionChanged();
    void previewBrenloOrder(const QCborMap &line);
    void lookupEnded(const QCborValue &result, bool failed, const QString &number, double total);
    void toastLong(const QString &text);
    void showReceipt(api::OrderVO *order, QObject *records);

    brenlo::IService *m_service = nullptr;
    QPointer<QObject> m_serviceGuard; // the service, when it is a QObject that may go first
    QPointer<Model> m_model;
    IPricebookBrowser *m_browser = nullptr;
    QPointer<QObject> m_browserGuard;
    platform::IDialogs *m_dialogs = nullptr;
    QPointer<platform::MessageBus> m_bus;
    ItemSetupStationlevel *m_itemRight;
    platform::ListCollection *m_basicInfo;
    platform::ListCollection *m_details;
    platform::ListCollection *m_cameras;
    QCborMap m_event;
    int m_selectedClip = -1;
    QPointer<KRVVideoGroup> m_videoGroup;
    brenlo::LaterHandle m_clipStart = 0;
};

} // namespace ledgerwick
