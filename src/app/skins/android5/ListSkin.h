#pragma once

#include "brenlo/components/core/Skin.h"

#include <QColor>
#include <QList>
#include <QMetaObject>

namespace ledgerwick {

/**
 * The skin of a list, drawn in code: a background inset by the border, an optional 0.5 px
 * outline, and the rows (LabelItemRenderer by default) in the `scroller` / `dataGroup` parts.
 * Half transparent in any state whose name holds "disabled".
 */
class ListSkin : public brenlo::Skin
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool borderVisible MEMBER m_borderVisible NOTIFY stylesChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY stylesChanged)
    Q_PROPERTY(double borderAlpha MEMBER m_borderAlpha NOTIFY stylesChanged)
    Q_PROPERTY(QColor contentBackgroundColor MEMBER m_contentBackgroundColor NOTIFY stylesChanged)
    Q_PROPERTY(double contentBackgroundAlpha MEMBER m_contentBackgroundAlpha NOTIFY stylesChanged)
    /** 1 with a border, else 0: the background's inset and the scroller's minimum viewport inset. */
    Q_PROPERTY(int borderInset READ borderInset NOTIFY stylesChanged)
public:
    static constexpr double MIN_WIDTH = 112;

    explicit ListSkin(QQuickItem *parent = nullptr);

    int borderInset() const { return m_borderVisible ? 1 : 0; }
    /** The skin's alpha in a state. */
    static double alphaFor(const QString &state);

signals:
    void stylesChanged();

private slots:
    void followHost();

private:
    void attach();

    bool m_borderVisible = false;
    QColor m_borderColor = QColor(0xd5, 0xd5, 0xd5);
    double m_borderAlpha = 1;
    QColor m_contentBackgroundColor = Qt::white;
    double m_contentBackgroundAlpha = 1;
    QList<QMetaObject::Connection> m_watches;
};

} // namespace ledgerwick
