#pragma once

#include "KRVVideoGroup.h"
#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class IService;
}

namespace ledgerwick {

class CameraServers;

/**
 * The live-camera card: the station's camera list from its camera server and the selected camera
 * in the video panel. An unreachable camera server shows the promotion panel; another failure
 * says the cameras could not be loaded. Hiding the card empties the list, stops the video and
 * cancels the list request.
 */
class KRVLiveCard : public Card, public IInitCard, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList camerasListProvider READ camerasListProvider NOTIFY camerasChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool promoVisible READ promoVisible NOTIFY promoVisibleChanged)
    /** A failure other than an unreachable server: "Could not load the cameras."; else empty. */
    Q_PROPERTY(QString messageText READ messageText NOTIFY messageTextChanged)
    /** The look's video panel. */
    Q_PROPERTY(ledgerwick::KRVVideoGroup *videoGroup READ videoGroup WRITE setVideoGroup NOTIFY videoGroupChanged)
public:
    static constexpr auto RequestGroup = "krvCameras";

    explicit KRVLiveCard(QQuickItem *parent = nullptr);

    QVariantList camerasListProvider() const { return m_rows; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    bool promoVisible() const { return m_promoVisible; }
    QString messageText() const { return m_message; }
    KRVVideoGroup *videoGroup() const { return m_videoGroup; }
    void setVideoGroup(KRVVideoGroup *group);

    void setServices(brenlo::IService *service, CameraServers *cameras);
    void wired(platform::Context &context) override;

    /** Loads the camera list of the current station. */
    Q_INVOKABLE void init() override;

protected:
    void componentComplete() override;

signals:
    void camerasChanged();
    void selectedIndexChanged();
    void promoVisibleChanged();
    void messageTextChanged();
    void videoGroupChanged();

private:
    void hideSteps();
    void setPromoVisible(bool on);
    void setMessage(const QString &text);

    brenlo::IService *m_service = nullptr;
    QPointer<CameraServers> m_cameras;
    QPointer<KRVVideoGroup> m_videoGroup;
    QVariantList m_rows;
    int m_selectedIndex = -1;
    bool m_promoVisible = false;
    QString m_message;
    quint64 m_load = 0;
};

} // namespace ledgerwick
