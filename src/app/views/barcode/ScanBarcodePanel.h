#pragma once

#include "platform/context/Context.h"
#include "platform/scanner/BarcodeScanner.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

class ScanBarcodeEvent;
class ScanBarcodeUtil;

/**
 * The camera scan overlay. Showing it starts one scan (none while it is up); a read code becomes
 * `lastBarcodeScanned` and "barcodeScanned" fires; it hides after every scan, on a tap, and at once
 * without a scanner. With camera access refused it stays up, telling so, until tapped. Hiding it
 * ends its interest in the scan, and a scan screen still open with it.
 */
class ScanBarcodePanel : public QQuickItem, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lastBarcodeScanned READ lastBarcodeScanned NOTIFY barcodeScanned)
    /** The camera may not be used: the overlay says so until it is tapped. */
    Q_PROPERTY(bool accessDenied READ accessDenied NOTIFY accessDeniedChanged)
public:
    explicit ScanBarcodePanel(QQuickItem *parent = nullptr);
    ~ScanBarcodePanel() override;

    QString lastBarcodeScanned() const { return m_lastBarcodeScanned; }
    bool accessDenied() const { return m_accessDenied; }
    /** The scanner it uses; the context's one when wired. */
    void setScanner(platform::BarcodeScanner *scanner);
    ScanBarcodeUtil *util() const { return m_util; }

    /** A tap anywhere on the overlay: hidden, without a code. */
    Q_INVOKABLE void tap();

    void wired(platform::Context &context) override;

signals:
    void barcodeScanned();
    void accessDeniedChanged();

protected:
    void componentComplete() override;

private:
    void shownChanged();
    void onComplete(const ScanBarcodeEvent &event);
    void setAccessDenied(bool denied);

    QPointer<platform::BarcodeScanner> m_scanner;
    ScanBarcodeUtil *m_util = nullptr;
    QMetaObject::Connection m_listening;
    QString m_lastBarcodeScanned;
    bool m_accessDenied = false;
    bool m_shown = false;
};

} // namespace ledgerwick
