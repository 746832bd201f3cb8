#pragma once

#include <QPointer>
#include <QQuickItem>

namespace brenlo {

/**
 * Root of every skin file: it only draws. `hostComponent` is the component it draws; its skin
 * parts are children with the part's name as objectName; its `state` follows the host's
 * `skinState`.
 */
class Skin : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *hostComponent READ hostComponent WRITE setHostComponent NOTIFY hostComponentChanged)
public:
    explicit Skin(QQuickItem *parent = nullptr);
    QQuickItem *hostComponent() const { return m_host; }
    void setHostComponent(QQuickItem *host);

signals:
    void hostComponentChanged();

private:
    QPointer<QQuickItem> m_host;
};

} // namespace brenlo
