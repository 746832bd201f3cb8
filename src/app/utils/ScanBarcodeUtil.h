#pragma once

#include "ScanBarcodeEvent.h"
#include "platform/scanner/BarcodeScanner.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace ledgerwick {

/**
 * One camera scan at a time through the device's scanner. Not supported, or access denied: nothing
 * is reported. Access not yet decided: the system prompt, then `COMPLETE` without a code at once.
 * Authorised: the scan screen, and `COMPLETE` with the first non-empty code, or without one on
 * cancel; a stopped scan reports nothing. It keeps nothing between scans.
 */
class ScanBarcodeUtil : public QObject
{
    Q_OBJECT
public:
    static inline const QString HEADING = QStringLiteral("Scan Code");
    static inline const QString CANCEL_LABEL = QStringLiteral("CANCEL");

    explicit ScanBarcodeUtil(platform::BarcodeScanner *scanner, QObject *parent = nullptr);
    ~ScanBarcodeUtil() override;

    /** A scan of every symbology. */
    void scanBarcode();
    /** The same scan restricted to QR codes. */
    void scanQRCode();
    /** Ends a running scan without a report. */
    void endScan();
    bool isScanning() const { return !m_subscriptions.isEmpty(); }
    platform::BarcodeScanner *scanner() const { return m_scanner; }

signals:
    /** Always `COMPLETE`. */
    void complete(const ledgerwick::ScanBarcodeEvent &event);

private:
    void scan(const QStringList &symbologies);
    void finish();

    QPointer<platform::BarcodeScanner> m_scanner;
    QList<QMetaObject::Connection> m_subscriptions;
};

} // namespace ledgerwick
