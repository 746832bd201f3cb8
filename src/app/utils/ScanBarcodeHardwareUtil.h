#pragma once

#include "ScanBarcodeEvent.h"

#include <QMetaObject>
#include <QObject>
#include <QStringList>

class QKeyEvent;

namespace ledgerwick {

/**
 * The keyboard-wedge capture: the characters typed anywhere in the app before an Enter make one
 * code (`COMPLETE`). Keys are dropped while the soft keyboard is up and for 1 s after it last
 * closed, and while the focused item takes text input (a field gets its keys, never a "scan").
 * Only keys with a printable key code add a character: the digits, the letters in upper case
 * whatever the shift state, other printable ASCII; modifiers, Tab, arrows and function keys add nothing.
 */
class ScanBarcodeHardwareUtil : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool softKeyboardActive READ softKeyboardActive NOTIFY softKeyboardActiveChanged)
public:
    static constexpr double KeyboardResetSeconds = 1.0;

    explicit ScanBarcodeHardwareUtil(QObject *parent = nullptr);
    ~ScanBarcodeHardwareUtil() override;

    /** Follows the application's key presses and the soft keyboard from now on. */
    void startCapture();
    void stopCapture();
    bool isCapturing() const { return m_capturing; }

    /** One key press as the application received it. */
    void keyDown(const QKeyEvent &event);
    void softKeyboardActivated();
    void softKeyboardDeactivated();

    bool softKeyboardActive() const { return m_softKeyboardActive; }
    QStringList textBuffer() const { return m_textBuffer; }
    /** Whether the object that has the focus takes text input. */
    static bool focusTakesText();

signals:
    void complete(const ledgerwick::ScanBarcodeEvent &event);
    void softKeyboardActiveChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setSoftKeyboardActive(bool active);

    bool m_capturing = false;
    bool m_softKeyboardActive = false;
    quint64 m_reset = 0;
    QStringList m_textBuffer;
    QMetaObject::Connection m_keyboard;
};

} // namespace ledgerwick
