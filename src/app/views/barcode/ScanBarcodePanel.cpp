/*
 * Ties one scan to the item's visibility: shownChanged starts it when the panel appears and ends
 * it when the panel hides. A result, a tap or an unsupported scanner just calls setVisible(false)
 * and leaves the cleanup to that handler. The scanner comes from setScanner or, if none was set,
 * from the context at wiring.
 */
#include "ScanBarcodePanel.h"

#include "app/navigation/CardRegistry.h"
#include "app/utils/ScanBarcodeUtil.h"
#include "platform/scanner/BarcodeScanner.h"

#include <QQmlEngine>

LW_REGISTER_CARD(scanBarcodePanel, ScanBarcodePanel)

namespace ledgerwick {

using platform::BarcodeScanner;

ScanBarcodePanel::ScanBarcodePanel(QQuickItem *parent) : QQuickItem(parent)
{
    setVisible(false);
    setAcceptedMouseButtons(Qt::AllButtons);
    connect(this, &QQuickItem::visibleChanged, this, &ScanBarcodePanel::shownChanged);
}

ScanBarcodePanel::~ScanBarcodePanel()
{
    disconnect(m_listening);
}

void ScanBarcodePanel::componentComplete()
{
    QQuickItem::componentComplete();
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void ScanBarcodePanel::wired(platform::Context &context)
{
    if (!m_scanner)
        setScanner(context.get<BarcodeScanner>());
}

void ScanBarcodePanel::setScanner(BarcodeScanner *scanner)
{
    if (scanner == m_scanner)
        return;
    disconnect(m_listening);
    delete m_util;
    m_scanner = scanner;
    m_util = new ScanBarcodeUtil(scanner, this);
}

void ScanBarcodePanel::shownChanged()
{
    const bool shown = isVisible();
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (!shown) {
        disconnect(m_listening);
        setAccessDenied(false);
        if (m_util)
            m_util->endScan();
        return;
    }
    // A live scanner implies m_util, since setScanner makes both. m_shown is already true, so
    // hiding here re-enters this method and takes the branch above.
    if (!m_scanner || !m_scanner->isSupported()) {
        setVisible(false);
        return;
    }
    // Listening begins before the scan, so a result delivered inside scanBarcode is still heard.
    m_listening = connect(m_util, &ScanBarcodeUtil::complete, this, &ScanBarcodePanel::onComplete);
    const BarcodeScanner::Authorization status = m_scanner->authorizationStatus();
    m_util->scanBarcode();
    // Such an immediate result has already hidden the panel; m_shown is then false and the refusal
    // is not set on a hidden panel.
    if (m_shown
        && (status == BarcodeScanner::Authorization::Denied || status == BarcodeScanner::Authorization::Restricted
            || status == BarcodeScanner::Authorization::Unknown))
        setAccessDenied(true);
}

void ScanBarcodePanel::onComplete(const ScanBarcodeEvent &event)
{
    if (!event.data.isEmpty()) {
        m_lastBarcodeScanned = event.data;
        emit barcodeScanned();
    }
    setVisible(false);
}

void ScanBarcodePanel::tap()
{
    setVisible(false);
}

void ScanBarcodePanel::setAccessDenied(bool denied)
{
    if (denied == m_accessDenied)
        return;
    m_accessDenied = denied;
    emit accessDeniedChanged();
}

} // namespace ledgerwick
