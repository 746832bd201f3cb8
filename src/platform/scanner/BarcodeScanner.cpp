/*
 * Keeps the state of one scan in m_screenShown and turns it into signals, while the subclass works
 * the camera through startCapture and stopCapture.
 */
#include "BarcodeScanner.h"

namespace platform {

bool BarcodeScanner::start(const Options &options)
{
    if (m_screenShown)
        stopCapture();
    m_options = options;
    if (!startCapture(options))
        return false;
    if (!m_screenShown) {
        m_screenShown = true;
        emit screenChanged();
    }
    emit scanStarted();
    return true;
}

void BarcodeScanner::stop()
{
    if (!m_screenShown)
        return;
    stopCapture();
    hideScreen();
    emit scanStopped();
}

void BarcodeScanner::cancel()
{
    if (!m_screenShown)
        return;
    stopCapture();
    hideScreen();
    emit cancelled();
}

void BarcodeScanner::found(const QString &text)
{
    // A code that arrives after stop or cancel finds the screen already down and is dropped, so
    // neither is followed by a late codeFound.
    if (!m_screenShown)
        return;
    if (!text.isEmpty() && m_options.singleResult) {
        stopCapture();
        hideScreen();
    }
    emit codeFound(text);
}

void BarcodeScanner::hideScreen()
{
    if (m_screenShown) {
        m_screenShown = false;
        emit screenChanged();
    }
}

} // namespace platform
