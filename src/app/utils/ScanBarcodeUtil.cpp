/*
 * Treats a scan as a set of signal connections that exist just while it runs; isScanning looks at
 * nothing else. scan checks the scanner and its permission, connects, then starts the scanner. A
 * found code, a cancel, a stop and endScan all lead to finish, which drops the connections and
 * releases the scanner.
 */
#include "ScanBarcodeUtil.h"

#include "platform/scanner/BarcodeScanner.h"

namespace ledgerwick {

using platform::BarcodeScanner;

// The scanner is not owned; the QPointer turns null when it is destroyed elsewhere, hence the null
// checks below.
ScanBarcodeUtil::ScanBarcodeUtil(BarcodeScanner *scanner, QObject *parent) : QObject(parent), m_scanner(scanner)
{ }

ScanBarcodeUtil::~ScanBarcodeUtil()
{
    for (const auto &c : std::as_const(m_subscriptions))
        disconnect(c);
}

void ScanBarcodeUtil::scanBarcode()
{
    scan({});
}

void ScanBarcodeUtil::scanQRCode()
{
    scan({QStringLiteral("QR")});
}

void ScanBarcodeUtil::scan(const QStringList &symbologies)
{
    if (!m_scanner || !m_scanner->isSupported() || isScanning())
        return;
    switch (m_scanner->authorizationStatus()) {
    case BarcodeScanner::Authorization::NotDetermined:
    case BarcodeScanner::Authorization::ShouldExplain:
        // The scan does not resume after the prompt; the caller has to ask again once access is
        // granted.
        m_scanner->requestAccess();
        emit complete(ScanBarcodeEvent(ScanBarcodeEvent::COMPLETE));
        return;
    case BarcodeScanner::Authorization::Denied:
    case BarcodeScanner::Authorization::Restricted:
    case BarcodeScanner::Authorization::Unknown:
        return;
    case BarcodeScanner::Authorization::Authorised:
        break;
    }
    BarcodeScanner *s = m_scanner;
    // Connected before start, so a signal sent during start is not missed.
    m_subscriptions = {
        connect(s, &BarcodeScanner::codeFound, this,
            [this](const QString &text) {
                if (text.isEmpty())
                    return;
                // Finishing first makes isScanning false before listeners hear of the code, so
                // they can start another scan from their handler.
                finish();
                emit complete(ScanBarcodeEvent(ScanBarcodeEvent::COMPLETE, text));
            }),
        connect(s, &BarcodeScanner::cancelled, this,
            [this] {
                finish();
                emit complete(ScanBarcodeEvent(ScanBarcodeEvent::COMPLETE));
            }),
        connect(s, &BarcodeScanner::scanStopped, this, [this] { finish(); }),
        connect(s, &BarcodeScanner::scanStarted, this, [] {}),
        connect(s, &BarcodeScanner::authorizationChanged, this, [] {}),
    };
    BarcodeScanner::Options options;
    options.symbologies = symbologies;
    options.singleResult = true;
    options.heading = HEADING;
    options.cancelLabel = CANCEL_LABEL;
    options.color = QColor(0x12, 0x12, 0x12);
    options.textColor = QColor(0xff, 0xff, 0xff);
    options.scaleOverlay = true;
    options.rearCamera = true;
    options.torch = BarcodeScanner::Torch::Auto;
    options.refocusInterval = 0;
    // Whether the screen came up is not looked at: a scan that never starts reports nothing.
    s->start(options);
}

void ScanBarcodeUtil::endScan()
{
    if (!isScanning())
        return;
    if (m_scanner)
        m_scanner->stop(); // its scanStopped ends this scan
    // Covers a scanner that is gone or reports its stop later. If scanStopped already came, the
    // list is empty and only the release is repeated.
    finish();
}

void ScanBarcodeUtil::finish()
{
    for (const auto &c : std::as_const(m_subscriptions))
        disconnect(c);
    m_subscriptions.clear();
    if (m_scanner)
        m_scanner->release();
}

} // namespace ledgerwick
