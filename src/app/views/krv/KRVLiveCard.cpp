/*
 * Loads the station's camera list with a service request, holds it as rows for the look and hands
 * the selected row to the video panel. Each load takes a new number from m_load, and the reply
 * handlers act only while their number is still the current one. Hiding the card raises the same
 * number, so late replies cannot refill an emptied card. The services have to be set before init,
 * which otherwise ends at once with the message.
 */
#include "KRVLiveCard.h"

#include "KRVVideoGroup.h"
#include "app/controller/krv/CameraServers.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"

#include <QCborArray>
#include <QCborMap>
#include <QLoggingCategory>
#include <QQmlEngine>

namespace ledgerwick {

LW_REGISTER_CARD(krvLiveCard, KRVLiveCard)

namespace {
Q_LOGGING_CATEGORY(lcLiveCard, "lw.krv.live")
}

KRVLiveCard::KRVLiveCard(QQuickItem *parent) : Card(parent)
{
    setEnableFog(true);
    setSwipeable(true);
    connect(this, &Card::hide, this, &KRVLiveCard::hideSteps);
}

void KRVLiveCard::setServices(brenlo::IService *service, CameraServers *cameras)
{
    m_service = service;
    m_cameras = cameras;
}

void KRVLiveCard::wired(platform::Context &context)
{
    setServices(context.get<brenlo::IService>(), context.get<CameraServers>());
}

void KRVLiveCard::setVideoGroup(KRVVideoGroup *group)
{
    if (m_videoGroup == group)
        return;
    m_videoGroup = group;
    emit videoGroupChanged();
}

void KRVLiveCard::setPromoVisible(bool on)
{
    if (m_promoVisible == on)
        return;
    m_promoVisible = on;
    emit promoVisibleChanged();
}

void KRVLiveCard::setMessage(const QString &text)
{
    if (m_message == text)
        return;
    m_message = text;
    emit messageTextChanged();
}

// An index outside the rows becomes -1: with three rows, 3 and -5 both give -1 while 2 stays.
// Selecting the current index again does nothing, so the panel is not restarted.
void KRVLiveCard::setSelectedIndex(int index)
{
    if (index < -1 || index >= m_rows.size())
        index = -1;
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
    if (index >= 0 && m_videoGroup)
        m_videoGroup->setCameraData(m_rows.at(index));
}

void KRVLiveCard::init()
{
    setIsLoading(true);
    setMessage(QString());
    const quint64 load = ++m_load;
    const QString station = m_cameras ? m_cameras->listStation() : QString();
    const QUrl url = m_cameras ? m_cameras->listUrl(station) : QUrl();
    if (!m_service || !url.isValid()) {
        qCInfo(lcLiveCard, "no camera server for this location");
        setIsLoading(false);
        setMessage(Localization::text("cameras_not_loaded"));
        return;
    }
    // The handlers may run after the card is gone, so they hold a guarded pointer and test it
    // first.
    QPointer<KRVLiveCard> self(this);
    m_service->createRequest()
        ->managed(false)
        ->absoluteUrl(url.toString(QUrl::FullyEncoded))
        ->group(QString::fromLatin1(RequestGroup))
        ->overrideHeaders(m_cameras->listHeaders(station))
        ->onResult([self, load](const QCborValue &reply) {
            if (!self || load != self->m_load || !reply.isMap() || !reply.toMap().contains(QStringLiteral("cameras")))
                return;
            QVariantList rows;
            // Elements that are no map are dropped, so an index counts the kept rows, not the
            // reply's elements.
            for (const QCborValue &camera : reply.toMap().value(QStringLiteral("cameras")).toArray())
                if (camera.isMap())
                    rows << camera.toVariant();
            self->m_rows = rows;
            // Set directly to -1 so that setSelectedIndex(0) below sees a change. With 0 still
            // stored it would return early and the panel would keep the camera of the old list.
            self->m_selectedIndex = -1;
            emit self->camerasChanged();
            emit self->selectedIndexChanged();
            if (!rows.isEmpty())
                self->setSelectedIndex(0);
        })
        ->onError([self, load](const QCborValue &error) {
            if (!self || load != self->m_load)
                return;
            if (error.toMap().value(QStringLiteral("type")).toString() == QLatin1String("ioError"))
                self->setPromoVisible(true);
            else
                self->setMessage(Localization::text("cameras_not_loaded"));
        })
        ->onComplete([self, load](brenlo::IServiceRequest *) {
            // The end of an outdated request must not switch off the loading state of a newer one.
            if (self && load == self->m_load)
                self->setIsLoading(false);
        })
        ->send();
}

void KRVLiveCard::hideSteps()
{
    // Raised before the cancel below, so a handler that the cancel might still run finds its
    // number outdated.
    ++m_load;
    m_rows.clear();
    m_selectedIndex = -1;
    emit camerasChanged();
    emit selectedIndexChanged();
    setPromoVisible(false);
    setMessage(QString());
    setIsLoading(false);
    if (m_videoGroup)
        m_videoGroup->destroy();
    if (m_service)
        m_service->cancel(QString::fromLatin1(RequestGroup));
}

void KRVLiveCard::componentComplete()
{
    Card::componentComplete();
    // Made by the shell or a look, it wires itself to its engine's context.
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

} // namespace ledgerwick
