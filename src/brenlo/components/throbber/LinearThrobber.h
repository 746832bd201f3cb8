#pragma once

#include "FadingItem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace brenlo {

/**
 * Indeterminate linear busy bar: a segment whose two ends sweep across the bar. Cycles last
 * 1.2 s, 1.2 s, 0.6 s, 1.2 s, 0.6 s … while `play` is true. `play` and `color` take effect at the
 * next frame (the property commit). The segment is one 1 x 1 rectangle, moved and scaled.
 */
class LinearThrobber : public FadingItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool play READ play WRITE setPlay NOTIFY playChanged)
    /** The segment's fill; white until set. */
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /** The segment's ends, in percent of the width. */
    Q_PROPERTY(double boundLeft READ boundLeft NOTIFY boundsChanged)
    Q_PROPERTY(double boundRight READ boundRight NOTIFY boundsChanged)
public:
    static constexpr double CYCLE = 1.2;

    explicit LinearThrobber(QQuickItem *parent = nullptr);

    bool play() const { return m_play; }
    void setPlay(bool v);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    double boundLeft() const { return m_left; }
    double boundRight() const { return m_right; }
    /** The running sweep, or null. */
    Timeline *animationTween() const { return m_sweep; }
    /** Whether the next cycle is a long one (toggled at each cycle's end). */
    bool togglePhase() const { return m_phase; }

signals:
    void playChanged();
    void colorChanged();
    void boundsChanged();
    /** A sweep cycle ended; `seconds` is the length it had. */
    void cycleEnded(double seconds);

protected:
    void startMotion() override;
    void stopMotion() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void invalidateProperties();
    void commitProperties();
    void setBounds(double left, double right);

    bool m_play = false;
    bool m_playChanged = false;
    QColor m_color;
    bool m_colorDirty = true;
    bool m_commitPending = false;
    double m_left = 0;
    double m_right = 0;
    bool m_phase = false;
    Timeline *m_sweep = nullptr;
};

} // namespace brenlo
