/*
 * Compares the running version with the one kept in the encrypted store and, when they differ,
 * records the new one and shows the release notes in a callout. showNewVersionInfo() can also be
 * called alone; it neither reads nor writes the stored version.
 */
#include "VersioningController.h"

#include "app/components/AlertCallout.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "platform/context/Context.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantMap>

namespace ledgerwick {

// Shown whole as the callout's message, newest version first; it isn't tied to the version that
// getAppVersion() returns.
const QString VersioningController::RELEASE_NOTES = QStringLiteral(
    "v3.5\n\n- Stability improvements and bug fixes\n- New app name\n\n"
    "v3.4\n\n- Improved inventory count process\n- Ability to work with EAN-13, EAN-8\n\n"
    "v3.3\n\n- Permissions support\n- Structured navigation menu\n- Ability to Accept, Reject and Undo Shifts\n\n"
    "v3.2\n\n- Navigation with Swipe gestures\n\n"
    "v3.1\n\n- POS Journal\n- Permissions implementation and request for Pricebook and POS Journal\n\n"
    "v3.0\n\n- Cleaner and smoother User Interface.\n- Fast initial loading of locations list.\n"
    "- Auto data loading for various reports.\n- Items Lookup.\n- Inventory Count.\n- Shelf Tags generation.\n"
    "- Loss Prevention Cameras.\n- Brenlo devices and orders queue.");

VersioningController::VersioningController(QObject *parent) : QObject(parent)
{ }

VersioningController *VersioningController::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<VersioningController>(engine);
}

QString VersioningController::getAppVersion()
{
    // LW_APP_VERSION must be a string literal, since QStringLiteral works on nothing else.
    return QStringLiteral(LW_APP_VERSION);
}

void VersioningController::handleVersion(QQuickItem *owner)
{
    const QVariant stored = EncryptedLocalStorageHelper::getValue(QString::fromLatin1(StoreKey));
    // A missing item or one of another type gives an empty text, which counts as a new version.
    const QString last = stored.metaType().id() == QMetaType::QVariantMap
        ? stored.toMap().value(QStringLiteral("appVersion")).toString()
        : QString();
    // Tests for equality, not order, so going back from 3.5 to 3.4 shows the notes as well.
    if (!last.isEmpty() && last == getAppVersion())
        return;
    // Stored before the owner is checked: a call without an owner uses up the notice, and later
    // calls under the same version return early.
    EncryptedLocalStorageHelper::setValue(
        QString::fromLatin1(StoreKey), QVariantMap {{QStringLiteral("appVersion"), getAppVersion()}});
    if (owner)
        showNewVersionInfo(owner);
}

void VersioningController::showNewVersionInfo(QQuickItem *owner)
{
    if (!owner)
        return;
    if (m_callout)
        m_callout->close();
    AlertCallout *callout = nullptr;
    // The look when the owner lives in QML; the bare host otherwise.
    if (QQmlEngine *engine = qmlEngine(owner)) {
        QQmlComponent look(engine, QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/AlertCallout.qml")));
        callout = qobject_cast<AlertCallout *>(look.create(qmlContext(owner)));
    }
    // Also reached when the QML component fails to load or its root is no AlertCallout.
    if (!callout)
        callout = new AlertCallout;
    // The QObject parent makes the owner delete the callout, while the parent item places it in
    // the owner's scene; setting one doesn't set the other.
    callout->setParent(owner);
    callout->setParentItem(owner);
    callout->setTitle(NOTES_TITLE);
    callout->setMessage(RELEASE_NOTES);
    m_callout = callout;
    if (!callout->isOpen())
        callout->open(owner);
}

} // namespace ledgerwick
