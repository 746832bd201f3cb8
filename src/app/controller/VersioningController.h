#pragma once

#include "app/components/AlertCallout.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickItem;

namespace ledgerwick {

/** The app's version and its "What's New" notes: shown once per new version and on request. */
class VersioningController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
public:
    /** The encrypted-store item {appVersion} of the version that ran last. */
    static constexpr auto StoreKey = "appVersion";
    static const QString RELEASE_NOTES;
    static inline const QString NOTES_TITLE = QStringLiteral("What's New");

    // No default constructor: QML then takes the context's instance through create().
    explicit VersioningController(QObject *parent);
    static VersioningController *create(QQmlEngine *, QJSEngine *);

    /** The version number the build declares. */
    static QString getAppVersion();
    QString appVersion() const { return getAppVersion(); }

    /** Remembers the running version; shows the notes at `owner` when it is new. */
    Q_INVOKABLE void handleVersion(QQuickItem *owner = nullptr);
    /** Shows the notes at `owner`, closing a callout shown before. */
    Q_INVOKABLE void showNewVersionInfo(QQuickItem *owner);
    /** The notes callout made last, or null. */
    AlertCallout *callout() const { return m_callout; }

private:
    QPointer<AlertCallout> m_callout;
};

} // namespace ledgerwick
