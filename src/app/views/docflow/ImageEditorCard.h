#pragma once

#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"

#include <QMatrix4x4>
#include <QPointF>
#include <QSizeF>
#include <QTransform>
#include <QUrl>
#include <QVariant>

namespace brenlo {
class ImageDataToken;
}

namespace ledgerwick {

/**
 * The full-screen preview of one picture: two fingers zoom about their centre, one finger moves it.
 * Zoom and position are the picture view's transform and position, worked out here; the look only
 * applies them. It changes nothing and shows nothing without a picture.
 */
class ImageEditorCard : public Card, public IDataCard, public IPopulateCard
{
    Q_OBJECT
    QML_ELEMENT
    /** The picture: a QImage, an ImageDataToken, or the address of a picture. */
    Q_PROPERTY(QVariant picture READ picture WRITE setPicture NOTIFY pictureChanged)
    /** What the picture view's Image opens; empty without a picture. */
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl NOTIFY pictureUrlChanged)
    Q_PROPERTY(QMatrix4x4 viewMatrix READ viewMatrix NOTIFY viewChanged)
    Q_PROPERTY(QPointF viewPosition READ viewPosition NOTIFY viewChanged)
    Q_PROPERTY(QSizeF viewSize READ viewSize NOTIFY viewChanged)
public:
    static constexpr auto Title = "Image Preview";

    explicit ImageEditorCard(QQuickItem *parent = nullptr);
    ~ImageEditorCard() override;

    QVariant picture() const { return m_picture; }
    void setPicture(const QVariant &picture);
    QUrl pictureUrl() const;
    QTransform viewTransform() const { return m_transform; }
    QMatrix4x4 viewMatrix() const { return QMatrix4x4(m_transform); }
    QPointF viewPosition() const { return m_position; }
    QSizeF viewSize() const { return m_size; }

    // IDataCard, IPopulateCard
    void setCardData(const QVariant &data) override { setPicture(data); }
    /** Puts the picture view back in place: identity, at 0, 0, the size of the card's body (the
        space below its header, the card itself without a skin) less 20 by 40. */
    Q_INVOKABLE void populate() override;

    /** One pinch step: `centre` in the view's own coordinates, scale factors since the previous step. */
    Q_INVOKABLE void zoomBy(const QPointF &centre, double scaleX, double scaleY);
    /** One pan step: the offset since the previous one. */
    Q_INVOKABLE void panBy(double dx, double dy);
    /** The close control: forgets the picture and hides at once. */
    Q_INVOKABLE void pressClose();

signals:
    void pictureChanged();
    void pictureUrlChanged();
    void viewChanged();

protected:
    void componentComplete() override;

private:
    static bool isEmpty(const QVariant &picture);

    QVariant m_picture;
    brenlo::ImageDataToken *m_token;
    QTransform m_transform;
    QPointF m_position;
    QSizeF m_size;
};

} // namespace ledgerwick
