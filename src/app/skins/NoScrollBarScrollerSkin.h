#pragma once

#include "brenlo/components/core/Skin.h"

namespace ledgerwick {

/**
 * A scroller's skin without scroll bars. While its picture is taken for a focus highlight it is
 * filled black, so the highlight has a solid shape.
 */
class NoScrollBarScrollerSkin : public brenlo::Skin
{
    Q_OBJECT
    QML_ELEMENT
    /** The black fill over the whole skin is drawn. */
    Q_PROPERTY(bool captureFill READ captureFill NOTIFY captureFillChanged)
public:
    explicit NoScrollBarScrollerSkin(QQuickItem *parent = nullptr);

    bool captureFill() const { return m_captureFill; }
    /** The highlight's capture begins: the base's answer, with the fill drawn. */
    Q_INVOKABLE bool beginHighlightBitmapCapture();
    /** The capture has ended: the fill goes. */
    Q_INVOKABLE void endHighlightBitmapCapture();

signals:
    void captureFillChanged();

private:
    void setCaptureFill(bool on);
    bool m_captureFill = false;
};

} // namespace ledgerwick
