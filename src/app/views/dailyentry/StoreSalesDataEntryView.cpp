/*
 * Fetches one shift's store sales for the selected location and shows them as text. wired() hands
 * over the services and activates the view; loadData() sends the request and replied() takes the
 * answer. A reply can pick another shift, in which case replied() starts loadData() again.
 */
#include "StoreSalesDataEntryView.h"

#include "app/controller/dailyentry/DailyEntrySelection.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/Localization.h"
#include "brenlo/json/Json.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QCborArray>
#include <QCborMap>
#include <QLocale>

LW_REGISTER_VIEW(StoreSalesDataEntryView)

namespace ledgerwick {

namespace {

QString asShown(const QCborValue &v)
{
    // Numbers take the shortest digits that read back as the same value, so 12.5 shows as "12.5"
    // and not with a tail of rounding digits.
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

} // namespace

StoreSalesDataEntryView::StoreSalesDataEntryView(QQuickItem *parent) : DailyEntryView(QStringLiteral("1"), parent)
{
    // Both lists get their full length here because readFigures() assigns by index and never
    // appends.
    for (int i = 0; i < FigureCount; ++i) {
        m_phone.append(QString());
        m_tablet.append(QString());
    }
}

StoreSalesDataEntryView::~StoreSalesDataEntryView() = default;

QString StoreSalesDataEntryView::statusText() const
{
    return Localization::text("store_sales_data_entry");
}

QStringList StoreSalesDataEntryView::groups()
{
    return {QStringLiteral("Grocery_Non_Tax"), QStringLiteral("Grocery_Tax"), QStringLiteral("Total_Store"),
        QStringLiteral("Taxes"), QStringLiteral("Total_Sales")};
}

bool StoreSalesDataEntryView::readFigures(const QByteArray &body, QStringList *shown, QStringList *shifts)
{
    QString error;
    const QCborValue reply = brenlo::Json::parse(body, &error);
    // Cleared before the checks, so a failed read hands back no shifts from an earlier reply.
    shifts->clear();
    if (!error.isEmpty() || !reply.isMap())
        return false;
    const QCborMap m = reply.toMap();
    const QStringList names = groups();
    for (qsizetype g = 0; g < names.size(); ++g) {
        const QCborValue group = m.value(names[g]);
        if (!group.isMap())
            return false;
        // Three figures to a group: "Total_Store" is group 2 and fills places 6 to 8, and the last
        // group ends at 14, within FigureCount.
        int i = int(g) * 3;
        for (const char *figure : {"Sales", "Refunds", "Net Sales"})
            (*shown)[i++] = asShown(group.toMap().value(QLatin1String(figure)));
    }
    for (const QCborValue &s : m.value(QStringLiteral("shifts")).toArray())
        shifts->append(asShown(s));
    return true;
}

void StoreSalesDataEntryView::setServices(
    Model *model, Ledgerwickservice *legacy, platform::MessageBus *bus, platform::IDialogs *dialogs)
{
    m_legacy = legacy;
    DailyEntryView::attach(model, bus, dialogs);
}

void StoreSalesDataEntryView::wired(platform::Context &context)
{
    setServices(
        context.get<Model>(), context.get<Ledgerwickservice>(), &context.bus(), context.get<platform::IDialogs>());
    viewActivateHandler();
}

void StoreSalesDataEntryView::loadData()
{
    const QString location = selectedLocationId();
    if (location.isEmpty() || !m_legacy)
        return;
    if (bus())
        bus()->dispatch(ShowBusyIndicatorMessage(this, Localization::text("loading_data")));
    AsyncToken *token = m_legacy->dailyStoreSales(
        QStringLiteral("storeSales"), location, selection()->requestDate(), selection()->selectedShift());
    if (!token)
        return;
    // The load is numbered and counted only once a request is out; a null token has no reply that
    // could count it down again.
    const int load = selection()->beginLoad();
    countLoadStarted();
    QPointer<StoreSalesDataEntryView> self(this);
    token->addResponder(
        [self, load, location](const ResultEvent &e) {
            if (self)
                self->replied(load, location, e.text.toUtf8());
        },
        [self](const FaultEvent &) {
            if (self)
                self->busyEnded();
        },
        this);
}

void StoreSalesDataEntryView::replied(int load, const QString &locationId, const QByteArray &body)
{
    // A reply is dropped when a newer load has begun or the user has moved to another location,
    // but its load still has to be ended.
    if (!selection()->isLatest(load) || locationId != selectedLocationId()) {
        busyEnded();
        return;
    }
    QStringList &shown = isPhone() ? m_phone : m_tablet;
    QStringList shifts;
    const bool complete = readFigures(body, &shown, &shifts);
    // Sent for an incomplete reply too, because the groups before the missing one have already
    // been replaced.
    emit figuresChanged();
    if (complete)
        setRefreshed(QDateTime::currentDateTime());
    if (!complete) {
        selection()->clearShifts();
        busyEnded();
        return;
    }
    const bool loadChosen = selection()->applyShifts(shifts);
    // This load is ended before the next one starts, so the two are counted one after the other.
    busyEnded();
    if (loadChosen)
        loadData();
}

} // namespace ledgerwick
