#pragma once

#include "FadingItem.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace brenlo {

/**
 * The kit's spinner: the arc picture `spinner` (a child item with that objectName, from the look
 * file) turns about the group's centre once a second while `play` is true. It starts only when
 * complete and on the stage, and fades out and stops when it leaves the stage.
 */
class Throbber : public FadingItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(bool play READ play WRITE setPlay NOTIFY playChanged)
    Q_PROPERTY(double centerRotation READ centerRotation NOTIFY centerRotationChanged)
    Q_PROPERTY(QUrl imageSource READ imageSource WRITE setImageSource NOTIFY imageSourceChanged)
    Q_PROPERTY(QQuickItem *spinner READ spinner NOTIFY spinnerChanged)
public:
    explicit Throbber(QQuickItem *parent = nullptr);

    double size() const { return m_size; }
    void setSize(double v);
    bool play() const { return m_play; }
    void setPlay(bool v);
    double centerRotation() const { return m_centerRotation; }
    QUrl imageSource() const { return m_imageSource; }
    void setImageSource(const QUrl &v);
    QQuickItem *spinner() const { return m_spinner; }
    bool isTurning() const { return m_turn != nullptr; }

signals:
    void sizeChanged();
    void playChanged();
    void centerRotationChanged();
    void imageSourceChanged();
    void spinnerChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void startMotion() override;
    void stopMotion() override;

private:
    void findSpinner();
    void setCenterRotation(double angle);

    double m_size = 80;
    bool m_play = false;
    double m_centerRotation = 0;
    double m_previousAngle = 0;
    QUrl m_imageSource;
    QPointer<QQuickItem> m_spinner;
    Timeline *m_turn = nullptr;
    bool m_onStage = false;
};

} // namespace brenlo
