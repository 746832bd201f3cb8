/*
 * Keeps the shared state and reports each change twice: first through the property's own signal
 * for bindings, then through propertyChange with name, old and new value for generic listeners.
 * Setters return early on an equal value and store before they emit, so handlers of either signal
 * read the new state.
 */
#include "Model.h"

#include "platform/context/Context.h"

#include <QQmlEngine>

namespace ledgerwick {

// Starts with a phone form factor, so followers have one to connect to before another is set.
Model::Model(QObject *parent) : QObject(parent), m_formFactor(new FormFactor(FormFactor::PHONE, this))
{ }

Model *Model::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<Model>(engine);
}

void Model::setPreferences(AccountPreferencesVO *v)
{
    if (v == m_preferences)
        return;
    QObject *old = m_preferences;
    m_preferences = v;
    emit preferencesChanged();
    emit propertyChange(QStringLiteral("preferences"), QVariant::fromValue(old), QVariant::fromValue<QObject *>(v));
}

void Model::setAccountUrl(const QString &v)
{
    if (v == m_accountUrl)
        return;
    const QString old = m_accountUrl;
    m_accountUrl = v;
    emit accountUrlChanged();
    emit propertyChange(QStringLiteral("accountUrl"), old, v);
}

void Model::setSelectedLocation(LocationModel *v)
{
    if (v == m_selectedLocation)
        return;
    QObject *old = m_selectedLocation;
    m_selectedLocation = v;
    emit selectedLocationChanged();
    emit propertyChange(
        QStringLiteral("selectedLocation"), QVariant::fromValue(old), QVariant::fromValue<QObject *>(v));
}

void Model::setSidebarVisible(bool v)
{
    if (v == m_sidebarVisible)
        return;
    m_sidebarVisible = v;
    emit sidebarVisibleChanged();
    // A bool that passed the check above must have held the opposite value, so the old one needs
    // no copy.
    emit propertyChange(QStringLiteral("sidebarVisible"), !v, v);
}

void Model::setFormFactor(FormFactor *v)
{
    if (v == m_formFactor)
        return;
    QObject *old = m_formFactor;
    // The replaced form factor isn't deleted here; the initial one stays a child of the model.
    m_formFactor = v;
    emit formFactorChanged();
    emit propertyChange(QStringLiteral("formFactor"), QVariant::fromValue(old), QVariant::fromValue<QObject *>(v));
}

} // namespace ledgerwick
