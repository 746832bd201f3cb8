#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The round 80 x 80 badge at the top of the drawer; `image` is the picture it shows. */
class ProfileImage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /** Any picture source (a URL or a path). */
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QQuickItem *mask0 READ mask0 WRITE setMask0 NOTIFY mask0Changed)
    Q_PROPERTY(QQuickItem *mask1 READ mask1 WRITE setMask1 NOTIFY mask1Changed)
public:
    static constexpr double SIZE = 80;

    explicit ProfileImage(QQuickItem *parent = nullptr);
    QVariant image() const { return m_image; }
    void setImage(const QVariant &v);
    QQuickItem *mask0() const { return m_mask0; }
    void setMask0(QQuickItem *v);
    QQuickItem *mask1() const { return m_mask1; }
    void setMask1(QQuickItem *v);

signals:
    void imageChanged();
    void mask0Changed();
    void mask1Changed();

private:
    void applySize();
    QVariant m_image;
    QPointer<QQuickItem> m_mask0;
    QPointer<QQuickItem> m_mask1;
};

} // namespace ledgerwick
