/*
 * Connects a scan screen in QML with the scanner service. The scanner arrives through the context
 * or setScanner, and its screenChanged signal drives both the properties and follow(). That method
 * hands over or withdraws the video sink whenever scanner state, visibility or the sink itself
 * changes, with m_attached recording which of the two was done last.
 */
#include "BarcodeScanScreen.h"

#include "platform/scanner/BarcodeScanner.h"

#include <QQmlEngine>

namespace ledgerwick {

BarcodeScanScreen::BarcodeScanScreen(QQuickItem *parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &BarcodeScanScreen::follow);
}

void BarcodeScanScreen::componentComplete()
{
    QQuickItem::componentComplete();
    // Wires itself once QML has finished creating it, unless the context has already done so.
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void BarcodeScanScreen::wired(platform::Context &context)
{
    // A scanner set beforehand takes precedence over the one from the context.
    if (!m_scanner)
        setScanner(context.get<platform::BarcodeScanner>());
}

void BarcodeScanScreen::setScanner(platform::BarcodeScanner *scanner)
{
    // Drops the previous scanner's connection first, so that its signals no longer reach this
    // screen.
    disconnect(m_screen);
    m_scanner = scanner;
    if (scanner)
        m_screen = connect(scanner, &platform::BarcodeScanner::screenChanged, this, [this] {
            follow();
            emit changed();
        });
    follow();
    emit changed();
}

void BarcodeScanScreen::follow()
{
    // The sink goes to the scanner while the screen is up, and only from a screen that is on the stage.
    const bool attach = shown() && isVisible() && m_videoSink;
    // Acts only on a change, so repeated signals do not set the same sink again.
    if (attach != m_attached && m_scanner) {
        m_scanner->setVideoSink(attach ? m_videoSink.data() : nullptr);
        m_attached = attach;
    }
}

bool BarcodeScanScreen::shown() const
{
    return m_scanner && m_scanner->screenShown();
}

QString BarcodeScanScreen::heading() const
{
    return m_scanner ? m_scanner->options().heading : QString();
}

QString BarcodeScanScreen::cancelLabel() const
{
    return m_scanner ? m_scanner->options().cancelLabel : QString();
}

QColor BarcodeScanScreen::backgroundColor() const
{
    // The dark default applies without a scanner or when its options hold no valid colour.
    return m_scanner && m_scanner->options().color.isValid() ? m_scanner->options().color : QColor(0x12, 0x12, 0x12);
}

QColor BarcodeScanScreen::textColor() const
{
    return m_scanner && m_scanner->options().textColor.isValid() ? m_scanner->options().textColor : QColor(Qt::white);
}

void BarcodeScanScreen::setVideoSink(QObject *sink)
{
    if (sink == m_videoSink)
        return;
    // The old sink is withdrawn before the swap. Otherwise m_attached would stay true, follow()
    // would see no change and the scanner would keep the old sink.
    if (m_attached && m_scanner) {
        m_scanner->setVideoSink(nullptr);
        m_attached = false;
    }
    m_videoSink = sink;
    emit videoSinkChanged();
    follow();
}

void BarcodeScanScreen::cancel()
{
    if (m_scanner)
        m_scanner->cancel();
}

} // namespace ledgerwick
