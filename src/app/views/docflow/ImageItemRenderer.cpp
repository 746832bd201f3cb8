/*
 * Turns one entry of the page strip into what a thumbnail shows, and its gestures into calls on
 * the strip or messages on the strip's bus. When the entry is an ImageDataToken, the picture
 * address comes from it and its change signal is passed on as pictureChanged. The delete icon is
 * also a gate: deletePressed sends nothing while the icon is hidden.
 */
#include "ImageItemRenderer.h"

#include "ImagesListGroup.h"
#include "app/events/ImageEvent.h"
#include "brenlo/components/cache/ImageDataToken.h"
#include "platform/context/MessageBus.h"

namespace ledgerwick {

ImageItemRenderer::ImageItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void ImageItemRenderer::setRowData(const QVariant &data)
{
    // The old token may outlive this entry; if it stayed connected, its changes would still raise
    // pictureChanged here.
    if (m_token)
        disconnect(m_token, nullptr, this, nullptr);
    m_data = data;
    m_token = qobject_cast<brenlo::ImageDataToken *>(data.value<QObject *>());
    if (m_token)
        connect(m_token, &brenlo::ImageDataToken::change, this, &ImageItemRenderer::pictureChanged);
    setDeleteIcon(false);
    emit rowDataChanged();
    emit pictureChanged();
}

void ImageItemRenderer::setStrip(ImagesListGroup *strip)
{
    if (m_strip == strip)
        return;
    m_strip = strip;
    emit stripChanged();
}

bool ImageItemRenderer::loading() const
{
    // Plain text other than LOADING counts as loading too, because a string gives no token and
    // does not convert to an object pointer.
    return !m_data.isValid() || m_data.isNull() || m_data.toString() == LOADING
        || (!m_token && !m_data.canConvert<QObject *>());
}

QUrl ImageItemRenderer::pictureUrl() const
{
    return m_token ? m_token->url() : QUrl();
}

void ImageItemRenderer::setDeleteIcon(bool shown)
{
    if (shown == m_deleteIcon)
        return;
    m_deleteIcon = shown;
    emit deleteIconVisibleChanged();
}

void ImageItemRenderer::longPressed()
{
    if (loading() || !m_strip || !m_strip->editable())
        return;
    setDeleteIcon(true);
    m_strip->holdForPress();
}

void ImageItemRenderer::singleTapped()
{
    if (m_strip)
        m_strip->restoreTouchMode();
    setDeleteIcon(false);
}

void ImageItemRenderer::doubleTapped()
{
    if (loading())
        return;
    if (m_strip)
        m_strip->restoreTouchMode();
    setDeleteIcon(false);
    if (m_strip && m_strip->bus())
        m_strip->bus()->dispatch(ImageEvent(ImageEvent::SHOW_IMAGE_FULLSCREEN, true, m_data));
}

void ImageItemRenderer::deletePressed()
{
    if (!m_deleteIcon || !m_strip || !m_strip->bus())
        return;
    m_strip->bus()->dispatch(ImageEvent(ImageEvent::DELETE_IMAGE_FROM_LIST, true, m_data));
}

} // namespace ledgerwick
