#pragma once

#include <QString>
#include <QStringList>

namespace platform {

/**
 * The device's application services the shell uses: the app-rating prompt, the status bar, the
 * back-button support, the soft keyboard's pan and running in the background. The desktop has none
 * of them: every request is recorded (recorded()) and the rating prompt is not available.
 */
class AppServices
{
public:
    static AppServices &instance();

    /** Whether the device's application services answer; the desktop records instead. */
    bool available() const { return true; }
    void configureRating(
        const QString &androidId, const QString &iosId, bool autoPrompt, int daysUntilPrompt, int daysBeforeReminding);
    bool ratingAvailable() const { return m_ratingAvailable; }
    void countLaunch();
    bool ratingConditionsMet() const { return m_ratingDue; }
    void showRatingDialog();
    void showStatusBar(const QString &style, bool animated);
    void setBackButtonSupport(bool on);
    void setSoftKeyboardPans(bool pans);
    void setRunsInBackground(bool on);

    QStringList recorded() const { return m_recorded; }
    // For tests: a device with the prompt, and prompt conditions that hold.
    void setRatingAvailable(bool available) { m_ratingAvailable = available; }
    void setRatingConditionsMet(bool due) { m_ratingDue = due; }
    void reset();

private:
    QStringList m_recorded;
    bool m_ratingAvailable = false;
    bool m_ratingDue = false;
};

} // namespace platform
