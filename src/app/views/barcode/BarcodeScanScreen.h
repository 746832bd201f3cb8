#pragma once

#include "platform/context/Context.h"
#include "platform/scanner/BarcodeScanner.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * The scanner's scan screen: the camera picture with the heading and the cancel button in the
 * scanner's options. It shows while the scanner's screen is up and gives the scanner the sink of
 * its video output meanwhile.
 */
class BarcodeScanScreen : public QQuickItem, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString cancelLabel READ cancelLabel NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    /** The look's video output sink (a QVideoSink). */
    Q_PROPERTY(QObject *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
public:
    explicit BarcodeScanScreen(QQuickItem *parent = nullptr);

    bool shown() const;
    QString heading() const;
    QString cancelLabel() const;
    QColor backgroundColor() const;
    QColor textColor() const;
    QObject *videoSink() const { return m_videoSink; }
    void setVideoSink(QObject *sink);
    void setScanner(platform::BarcodeScanner *scanner);

    Q_INVOKABLE void cancel();

    void wired(platform::Context &context) override;

signals:
    void changed();
    void videoSinkChanged();

protected:
    void componentComplete() override;

private:
    void follow();

    QPointer<platform::BarcodeScanner> m_scanner;
    QPointer<QObject> m_videoSink;
    QMetaObject::Connection m_screen;
    bool m_attached = false;
};

} // namespace ledgerwick
