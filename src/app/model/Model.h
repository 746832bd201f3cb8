/*
 * Declares the state shared between QML and C++: account preferences and URL, the chosen location,
 * sidebar visibility and the form factor. Each property has its own notify signal, and one common
 * signal carries the name with both values. The objects it points to are referenced, not owned
 * through these fields, so readers must be ready for null.
 */
#pragma once

#include "FormFactor.h"
#include "LocationModel.h"
#include "app/valueObjects/AccountPreferencesVO.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace ledgerwick {

/** The one app-wide bindable state. */
class Model : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(
        ledgerwick::AccountPreferencesVO *preferences READ preferences WRITE setPreferences NOTIFY preferencesChanged)
    /** The account's back-office base URL; the request service follows it. */
    Q_PROPERTY(QString accountUrl READ accountUrl WRITE setAccountUrl NOTIFY accountUrlChanged)
    Q_PROPERTY(ledgerwick::LocationModel *selectedLocation READ selectedLocation WRITE setSelectedLocation NOTIFY
            selectedLocationChanged)
    Q_PROPERTY(bool sidebarVisible READ sidebarVisible WRITE setSidebarVisible NOTIFY sidebarVisibleChanged)
    Q_PROPERTY(ledgerwick::FormFactor *formFactor READ formFactor WRITE setFormFactor NOTIFY formFactorChanged)
public:
    // No default constructor: QML then takes the context's instance through create().
    explicit Model(QObject *parent);
    /** QML gets the context's instance. */
    static Model *create(QQmlEngine *, QJSEngine *);

    AccountPreferencesVO *preferences() const { return m_preferences; }
    // Null is accepted and clears the reference, as in the other two object setters.
    void setPreferences(AccountPreferencesVO *v);
    QString accountUrl() const { return m_accountUrl; }
    void setAccountUrl(const QString &v);
    LocationModel *selectedLocation() const { return m_selectedLocation; }
    void setSelectedLocation(LocationModel *v);
    bool sidebarVisible() const { return m_sidebarVisible; }
    void setSidebarVisible(bool v);
    // Callers check for null: the form factor can be set to null or destroyed elsewhere.
    FormFactor *formFactor() const { return m_formFactor; }
    void setFormFactor(FormFactor *v);

signals:
    /** Any field changed: its name, old and new value. */
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
    void preferencesChanged();
    void accountUrlChanged();
    void selectedLocationChanged();
    void sidebarVisibleChanged();
    // Sent only when another FormFactor object is set. A new value inside the current one is
    // announced by FormFactor::change alone, so code that depends on the value has to listen to
    // both.
    void formFactorChanged();

private:
    // A guarded pointer turns null when its object is destroyed, but neither signal is sent for
    // that.
    QPointer<AccountPreferencesVO> m_preferences;
    QString m_accountUrl;
    QPointer<LocationModel> m_selectedLocation;
    bool m_sidebarVisible = false;
    QPointer<FormFactor> m_formFactor;
};

} // namespace ledgerwick
