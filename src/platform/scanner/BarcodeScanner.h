#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {

/**
 * The device's camera barcode scanner: whether there is one, the camera authorisation, a scan
 * screen shown with options, and its events. The screen itself is drawn by the app (it binds to
 * `screenShown` and the options, and gives the scanner the sink of its video output); the
 * scanner ends it on a code, on cancel and on stop.
 */
class BarcodeScanner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool screenShown READ screenShown NOTIFY screenChanged)
public:
    enum class Authorization { NotDetermined, ShouldExplain, Authorised, Denied, Restricted, Unknown };
    Q_ENUM(Authorization)
    enum class Torch { Off, On, Auto };

    /** What the scan screen shows and how it scans. */
    struct Options
    {
        QStringList symbologies; // empty: every kind; "QR" restricts to QR codes
        bool singleResult = true;
        QString heading;
        QString cancelLabel;
        QColor color;
        QColor textColor;
        bool scaleOverlay = true;
        bool rearCamera = true;
        Torch torch = Torch::Auto;
        int refocusInterval = 0;
    };

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual Authorization authorizationStatus() const = 0;
    /** Shows the system's camera prompt; the answer comes as `authorizationChanged`. */
    virtual void requestAccess() = 0;
    /** Opens the scan screen and starts decoding (`scanStarted`); false when it could not start. */
    bool start(const Options &options);
    /** Ends the scan screen without a code (`scanStopped`). */
    void stop();
    /** Lets go of the camera. */
    virtual void release() { }

    bool screenShown() const { return m_screenShown; }
    const Options &options() const { return m_options; }
    /** The screen's cancel button: ends the screen and reports `cancelled`. */
    Q_INVOKABLE void cancel();
    /** The sink of the scan screen's video output (a QVideoSink), or null when the screen goes. */
    Q_INVOKABLE virtual void setVideoSink(QObject *sink) { Q_UNUSED(sink) }

signals:
    void codeFound(const QString &text);
    void scanStarted();
    void scanStopped();
    void cancelled();
    void authorizationChanged();
    void screenChanged();

protected:
    /** Turns the camera and the decoding on; false when there is no camera to turn on. */
    virtual bool startCapture(const Options &options) = 0;
    virtual void stopCapture() = 0;
    /**
     * A decoded text: with a single result the screen ends before `codeFound`. An empty text is
     * reported and scanning goes on.
     */
    void found(const QString &text);
    void hideScreen();

private:
    bool m_screenShown = false;
    Options m_options;
};

} // namespace platform
