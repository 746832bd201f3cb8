#pragma once

#include "platform/ticker/FrameTicker.h"

#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brenlo {

/**
 * The press overlay of buttons: a rounded black rectangle at `fadeAlpha` over the whole item for
 * 0.2 s after fade() (or `autoFade` set true); a new fade in that time starts the 0.2 s again.
 */
class Fade : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fadeAlpha READ fadeAlpha WRITE setFadeAlpha NOTIFY fadeAlphaChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool autoFade READ autoFade WRITE setAutoFade NOTIFY autoFadeChanged)
    Q_PROPERTY(bool faded READ faded NOTIFY fadedChanged)
public:
    static constexpr double DURATION = 0.2;

    explicit Fade(QQuickItem *parent = nullptr);
    ~Fade() override;

    double fadeAlpha() const { return m_fadeAlpha; }
    void setFadeAlpha(double v);
    double radius() const { return m_radius; }
    void setRadius(double v);
    bool autoFade() const { return m_autoFade; }
    void setAutoFade(bool v);
    bool faded() const { return m_faded; }

    Q_INVOKABLE void fade();
    Q_INVOKABLE void reset();

    void paint(QPainter *painter) override;

signals:
    void fadeAlphaChanged();
    void radiusChanged();
    void autoFadeChanged();
    void fadedChanged();
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

private:
    void setFaded(bool v);
    double m_fadeAlpha = 0.2;
    double m_radius = 0;
    bool m_autoFade = false;
    bool m_faded = false;
    platform::FrameTicker::Handle m_pendingReset = 0;
};

} // namespace brenlo
