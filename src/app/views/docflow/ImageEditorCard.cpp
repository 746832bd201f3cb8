#include "ImageEditorCard.h"

#include "app/navigation/CardRegistry.h"
#include "brenlo/components/cache/ImageDataProvider.h"
#include "brenlo/components/cache/ImageDataToken.h"

#include <QImage>

LW_REGISTER_CARD(imageViewerCard, ImageEditorCard)

namespace ledgerwick {

ImageEditorCard::ImageEditorCard(QQuickItem *parent) : Card(parent), m_token(new brenlo::ImageDataToken(this))
{
    setTitleText(QString::fromLatin1(Title));
    setEnableFog(true);
    setSwipeable(true);
    connect(m_token, &brenlo::ImageDataToken::change, this, &ImageEditorCard::pictureUrlChanged);
}

ImageEditorCard::~ImageEditorCard() = default;

void ImageEditorCard::componentComplete()
{
    Card::componentComplete();
    // A bitmap shows through the token's image provider, which the engine of the card must have
    // whether or not anything else on it has asked for the picture cache.
    brenlo::ImageDataProvider::install(qmlEngine(this));
}

bool ImageEditorCard::isEmpty(const QVariant &picture)
{
    if (!picture.isValid() || picture.isNull())
        return true;
    if (picture.canConvert<QImage>() && picture.typeId() == QMetaType::QImage)
        return picture.value<QImage>().isNull();
    if (auto *token = qobject_cast<brenlo::ImageDataToken *>(picture.value<QObject *>()))
        return isEmpty(token->source());
    if (picture.typeId() == QMetaType::QString || picture.typeId() == QMetaType::QUrl)
        return picture.toString().isEmpty();
    return false;
}

void ImageEditorCard::setPicture(const QVariant &picture)
{
    m_picture = picture;
    emit pictureChanged();
}

QUrl ImageEditorCard::pictureUrl() const
{
    return m_token->url();
}

void ImageEditorCard::populate()
{
    if (isEmpty(m_picture))
        return;
    m_transform = QTransform();
    // The view sits in the card's body, below its header, so it is sized from that space; the
    // card's whole height would run the bottom of a tall picture off the screen.
    const QQuickItem *area = contentTarget();
    m_size = QSizeF(std::max(0.0, area->width() - 20), std::max(0.0, area->height() - 40));
    m_position = QPointF(0, 0);
    emit viewChanged();
    QVariant source = m_picture;
    if (auto *token = qobject_cast<brenlo::ImageDataToken *>(m_picture.value<QObject *>()))
        source = token->source();
    else if (m_picture.typeId() == QMetaType::QUrl)
        source = m_picture.toUrl().toString();
    m_token->setSource(source);
}

void ImageEditorCard::zoomBy(const QPointF &centre, double scaleX, double scaleY)
{
    // The point under the fingers, where the current transform puts it, stays there.
    const QPointF p = m_transform.map(centre);
    QTransform step;
    step.translate(p.x(), p.y());
    step.scale(scaleX, scaleY);
    step.translate(-p.x(), -p.y());
    m_transform = m_transform * step;
    emit viewChanged();
}

void ImageEditorCard::panBy(double dx, double dy)
{
    m_position += QPointF(dx, dy);
    emit viewChanged();
}

void ImageEditorCard::pressClose()
{
    setPicture(QVariant());
    close(false);
}

} // namespace ledgerwick
