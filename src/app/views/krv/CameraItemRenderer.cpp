/*
 * Reads a camera or clip row straight from its variant map, with no fields copied out. Data that
 * is no map acts as an empty one: no label, no camera, both states false.
 */
#include "CameraItemRenderer.h"

#include "app/utils/Localization.h"
#include "brenlo/tools/CoreTools.h"

namespace ledgerwick {

CameraItemRenderer::CameraItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void CameraItemRenderer::setRowData(const QVariant &data)
{
    m_data = data;
    emit rowDataChanged();
}

void CameraItemRenderer::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

bool CameraItemRenderer::isCamera() const
{
    // The key's presence decides, not its value: a camera with a false ping_status is still a
    // camera.
    return m_data.toMap().contains(QStringLiteral("ping_status"));
}

bool CameraItemRenderer::pingStatus() const
{
    return brenlo::truthy(m_data.toMap().value(QStringLiteral("ping_status")));
}

bool CameraItemRenderer::streamStatus() const
{
    return brenlo::truthy(m_data.toMap().value(QStringLiteral("stream_status")));
}

QString CameraItemRenderer::label(const QVariant &data)
{
    const QVariantMap item = data.toMap();
    if (item.contains(QStringLiteral("name"))) {
        QString name = item.value(QStringLiteral("name")).toString();
        // Tested before the prefix is cut, or this entry would be labelled "0".
        if (name == QLatin1String("cam0"))
            return Localization::text("camera_all");
        // Cuts the first "cam" wherever it stands: "cam12" becomes "12" and "frontcam2" becomes
        // "front2".
        const qsizetype at = name.indexOf(QLatin1String("cam"));
        if (at >= 0)
            name.remove(at, 3);
        return name;
    }
    if (item.contains(QStringLiteral("num")))
        return item.value(QStringLiteral("num")).toString();
    return QString();
}

} // namespace ledgerwick
