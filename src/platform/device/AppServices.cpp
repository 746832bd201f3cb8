/*
 * Stands in for device services by appending one line of text per request to a shared list, which
 * callers read back through recorded(). Nothing is shown or changed on the device, and the rating
 * flags do not influence what is recorded.
 */
#include "AppServices.h"

namespace platform {

AppServices &AppServices::instance()
{
    static AppServices services;
    return services;
}

void AppServices::configureRating(
    const QString &androidId, const QString &iosId, bool autoPrompt, int daysUntilPrompt, int daysBeforeReminding)
{
    // The values keep the order of the parameters: ids "a" and "b", a prompt by itself, 3 and 5
    // days give "rating:a,b,auto,3,5".
    m_recorded.append(QStringLiteral("rating:%1,%2,%3,%4,%5")
                          .arg(androidId, iosId, autoPrompt ? QStringLiteral("auto") : QStringLiteral("manual"))
                          .arg(daysUntilPrompt)
                          .arg(daysBeforeReminding));
}

void AppServices::countLaunch()
{
    m_recorded.append(QStringLiteral("launch"));
}

void AppServices::showRatingDialog()
{
    m_recorded.append(QStringLiteral("ratingDialog"));
}

void AppServices::showStatusBar(const QString &style, bool animated)
{
    m_recorded.append(
        QStringLiteral("statusBar:%1,%2").arg(style, animated ? QStringLiteral("animated") : QStringLiteral("still")));
}

void AppServices::setBackButtonSupport(bool on)
{
    m_recorded.append(QStringLiteral("backButton:%1").arg(on ? 1 : 0));
}

void AppServices::setSoftKeyboardPans(bool pans)
{
    m_recorded.append(QStringLiteral("keyboardPans:%1").arg(pans ? 1 : 0));
}

void AppServices::setRunsInBackground(bool on)
{
    m_recorded.append(QStringLiteral("background:%1").arg(on ? 1 : 0));
}

void AppServices::reset()
{
    // The one instance lives as long as the process, so requests and flags would otherwise carry
    // over to the next user.
    m_recorded.clear();
    m_ratingAvailable = false;
    m_ratingDue = false;
}

} // namespace platform
