#pragma once

#include "supportClasses/InkRipple.h"
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

namespace ledgerwick {

/**
 * A list row of one text label with a touch ripple clipped to the row. A press starts the ripple;
 * the row passes the press on when the finger is lifted over it (mouseDown), and only fades the
 * ripple when the finger is lifted elsewhere or the list takes the gesture over.
 */
class LabelItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    /** The row's entry of the list. */
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QQuickItem *inkHolder READ inkHolder CONSTANT)
    // Styles; selectedItemTextColor may be left undefined.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY labelColorChanged)
    Q_PROPERTY(QVariant selectedItemTextColor READ selectedItemTextColor WRITE setSelectedItemTextColor NOTIFY
            labelColorChanged)
    Q_PROPERTY(QColor inkColor MEMBER m_inkColor NOTIFY inkColorChanged)
    /** The label's colour: "selectedItemTextColor" while selected, when defined, else "color". */
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY labelColorChanged)
public:
    static constexpr int GROW_MS = 1200;

    explicit LabelItemRenderer(QQuickItem *parent = nullptr);
    ~LabelItemRenderer() override;

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    QVariant item() const { return m_item; }
    void setItem(const QVariant &item);
    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    QQuickItem *inkHolder() const { return m_inkHolder; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QVariant selectedItemTextColor() const { return m_selectedItemTextColor; }
    void setSelectedItemTextColor(const QVariant &color);
    QColor labelColor() const;
    InkRipple *currentRipple() const { return m_currentRipple; }

signals:
    void labelChanged();
    void itemChanged();
    void itemIndexChanged();
    void selectedChanged();
    void labelColorChanged();
    void inkColorChanged();
    /** The press, sent again at the release over the row (row coordinates). */
    void mouseDown(double localX, double localY, bool ctrlKey);

protected:
    void destroyRipples();

    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    void releaseRipple();

    QString m_label;
    QVariant m_item;
    int m_itemIndex = -1;
    bool m_selected = false;
    QColor m_color = QColor(0x57, 0x58, 0x5f);
    QVariant m_selectedItemTextColor;
    QColor m_inkColor = QColor(0x99, 0x99, 0x99);
    QQuickItem *m_inkHolder = nullptr;
    QPointer<InkRipple> m_currentRipple;
    bool m_pressed = false;
};

} // namespace ledgerwick
