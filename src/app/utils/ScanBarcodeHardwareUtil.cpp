/*
 * An event filter on the application hands key presses to keyDown, which gathers characters in a
 * buffer and emits them joined at Enter. Visibility changes of the input method raise a flag at
 * once and lower it through a delayed callback; keyDown checks that flag before it touches the
 * buffer. Construction alone hooks up nothing, startCapture does.
 */
#include "ScanBarcodeHardwareUtil.h"

#include "platform/ticker/FrameTicker.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QWindow>

namespace ledgerwick {

ScanBarcodeHardwareUtil::ScanBarcodeHardwareUtil(QObject *parent) : QObject(parent)
{ }

ScanBarcodeHardwareUtil::~ScanBarcodeHardwareUtil()
{
    stopCapture();
    // The pending callback captures this object, so it must not run after destruction.
    platform::FrameTicker::instance().cancel(m_reset);
}

void ScanBarcodeHardwareUtil::startCapture()
{
    // A second start would add a second connection to the input method, and m_keyboard could hold
    // just one of them.
    if (m_capturing || !qApp)
        return;
    m_capturing = true;
    qApp->installEventFilter(this);
    if (QInputMethod *im = QGuiApplication::inputMethod())
        m_keyboard = connect(im, &QInputMethod::visibleChanged, this, [this, im] {
            if (im->isVisible())
                softKeyboardActivated();
            else
                softKeyboardDeactivated();
        });
}

void ScanBarcodeHardwareUtil::stopCapture()
{
    if (!m_capturing)
        return;
    m_capturing = false;
    if (qApp)
        qApp->removeEventFilter(this);
    disconnect(m_keyboard);
}

bool ScanBarcodeHardwareUtil::eventFilter(QObject *watched, QEvent *event)
{
    // A key press reaches the window and then its items; it counts once, at the window.
    if (event->type() == QEvent::KeyPress && qobject_cast<QWindow *>(watched))
        keyDown(*static_cast<QKeyEvent *>(event));
    // False lets the key travel on to its normal receiver; the capture merely listens.
    return false;
}

bool ScanBarcodeHardwareUtil::focusTakesText()
{
    QObject *focus = QGuiApplication::focusObject();
    if (!focus)
        return false;
    // The focused object answers the query itself; an unanswered one reads as false.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

void ScanBarcodeHardwareUtil::keyDown(const QKeyEvent &event)
{
    if (m_softKeyboardActive || focusTakesText())
        return;
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QString code = m_textBuffer.join(QString());
        // Emptied before the signal, so listeners find a fresh buffer. Keys 4, 2 and Enter report
        // "42"; Enter alone reports nothing.
        m_textBuffer.clear();
        if (!code.isEmpty())
            emit complete(ScanBarcodeEvent(ScanBarcodeEvent::COMPLETE, code));
        return;
    }
    // Qt's key codes of printable ASCII are the characters themselves (letters in upper case).
    if (key >= 0x20 && key <= 0x7e)
        m_textBuffer.append(QString(QChar(key)));
}

void ScanBarcodeHardwareUtil::softKeyboardActivated()
{
    // A reset left from an earlier close would lower the flag while the keyboard is open again.
    platform::FrameTicker::instance().cancel(m_reset);
    m_reset = 0;
    setSoftKeyboardActive(true);
}

void ScanBarcodeHardwareUtil::softKeyboardDeactivated()
{
    // One reset, restarted by each deactivation: the flag falls 1 s after the last one.
    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    ticker.cancel(m_reset);
    m_reset = ticker.callAfterSeconds(
        KeyboardResetSeconds,
        [this] {
            m_reset = 0;
            setSoftKeyboardActive(false);
        },
        this);
}

void ScanBarcodeHardwareUtil::setSoftKeyboardActive(bool active)
{
    if (active == m_softKeyboardActive)
        return;
    m_softKeyboardActive = active;
    emit softKeyboardActiveChanged();
}

} // namespace ledgerwick
