/*
 * Keeps a list skin's state and opacity in step with its host. When the host changes, attach()
 * drops the old connections and watches the new host's enabled flag and, if it has one with a
 * notify signal, its skinState property. Both lead to followHost(), which sets the state, and the
 * state change then sets the opacity.
 */
#include "ListSkin.h"

#include <QMetaProperty>

namespace ledgerwick {

ListSkin::ListSkin(QQuickItem *parent) : brenlo::Skin(parent)
{
    connect(this, &QQuickItem::stateChanged, this, [this](const QString &s) { setOpacity(alphaFor(s)); });
    connect(this, &brenlo::Skin::hostComponentChanged, this, &ListSkin::attach);
}

double ListSkin::alphaFor(const QString &state)
{
    // Matches part of the name, so "disabledAndSelected" also gives 0.5.
    return state.contains(QLatin1String("disabled")) ? 0.5 : 1.0;
}

void ListSkin::attach()
{
    for (const auto &c : std::as_const(m_watches))
        disconnect(c);
    m_watches.clear();
    if (QQuickItem *host = hostComponent()) {
        m_watches.append(connect(host, &QQuickItem::enabledChanged, this, &ListSkin::followHost));
        // The property is found by name, so hosts without skinState work too. The slot is looked
        // up by its text signature, which must match the declaration.
        const int index = host->metaObject()->indexOfProperty("skinState");
        if (index >= 0 && host->metaObject()->property(index).hasNotifySignal()) {
            const QMetaMethod notify = host->metaObject()->property(index).notifySignal();
            m_watches.append(
                connect(host, notify, this, staticMetaObject.method(staticMetaObject.indexOfSlot("followHost()"))));
        }
    }
    followHost();
}

void ListSkin::followHost()
{
    const QQuickItem *host = hostComponent();
    QString s = QStringLiteral("normal");
    if (host) {
        const QVariant hostState = host->property("skinState");
        // The host's own non-empty state wins; otherwise the enabled flag decides. Without a host
        // the state stays "normal".
        s = hostState.isValid() && !hostState.toString().isEmpty() ? hostState.toString()
            : host->isEnabled()                                    ? QStringLiteral("normal")
                                                                   : QStringLiteral("disabled");
    }
    setState(s);
}

} // namespace ledgerwick
