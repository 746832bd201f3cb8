/*
 * Turns a code of up to 12 characters into a string of 0 and 1 modules and paints it as white and
 * black bars, with its digits below if wanted. A setter that changes something stores the value
 * and requests a polish; updatePolish() then computes the layout, sets the implicit size and asks
 * for a repaint. paint() uses the stored layout only to see whether there is anything to draw,
 * because drawSymbol() works out its own from the text.
 */
#include "UPC.h"

#include "app/utils/Fonts.h"

#include <QPainter>

namespace ledgerwick {

namespace {

// The left-hand (odd parity) patterns of the digits 0-9.
constexpr const char *LeftPatterns[10]
    = {"0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr auto Guard = "101";
constexpr auto CentreGuard = "01010";
// A character without a pattern stays white in both halves.
constexpr auto NoPattern = "0000000";

// Swaps black and white for the right half: "0001101" becomes "1110010".
QString inverted(QLatin1StringView pattern)
{
    QString out(pattern.size(), QLatin1Char('0'));
    for (qsizetype i = 0; i < pattern.size(); ++i)
        out[i] = pattern.at(i) == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    return out;
}

} // namespace

UPC::UPC(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    setFillColor(Qt::transparent);
}

// A null text is refused and the earlier code stays, while an empty one is accepted and draws the
// guards alone. Upper-casing comes before the comparison, so a change of case only is no change.
void UPC::setBarCodeText(const QString &text)
{
    if (text.isNull()) {
        qWarning("UPC: a null code cannot be drawn");
        return;
    }
    const QString upper = text.toUpper();
    if (m_hasText && upper == m_text)
        return;
    m_text = upper;
    m_hasText = true;
    emit barCodeTextChanged();
    changed();
}

void UPC::setBarCodeHeight(int height)
{
    if (height == m_height)
        return;
    m_height = height;
    emit barCodeHeightChanged();
    changed();
}

void UPC::setAddLabel(bool on)
{
    if (on == m_addLabel)
        return;
    m_addLabel = on;
    emit addLabelChanged();
    changed();
}

void UPC::setQuietZone(int width)
{
    if (width == m_quietZone)
        return;
    m_quietZone = width;
    emit quietZoneChanged();
    changed();
}

// Qt Quick gathers polish requests, so several properties set before the next frame cost one
// layout.
void UPC::changed()
{
    polish();
}

void UPC::updatePolish()
{
    if (!m_hasText)
        return;
    m_layout = layout(m_text, m_quietZone);
    ++m_drawCount;
    setImplicitSize(m_layout.width, m_height);
    emit symbolChanged();
    update();
}

// Every module is one unit wide. Twelve characters give 3 + 42 + 5 + 42 + 3 = 95 modules; with a
// quiet zone of 10 the width is 115 and the centre guard starts at 10 + 45 = 55. Text past 12
// characters is cut, and shorter text gives a narrower symbol without padding.
UPC::Layout UPC::layout(const QString &text, int quietZone)
{
    Layout out;
    const QString shown = text.left(12);
    QString modules = QLatin1String(Guard);
    auto patternOf = [](QChar c) {
        // The range test guards the table index and admits ASCII digits only.
        return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? QLatin1StringView(LeftPatterns[c.unicode() - '0'])
                                                              : QLatin1StringView();
    };
    for (qsizetype i = 0; i < qMin<qsizetype>(6, shown.size()); ++i) {
        const QLatin1StringView p = patternOf(shown.at(i));
        modules += p.isEmpty() ? QLatin1String(NoPattern) : QString(p);
    }
    out.centre = quietZone + int(modules.size());
    modules += QLatin1String(CentreGuard);
    // From the end of the centre guard until the right guard every module is inverted.
    for (qsizetype i = 6; i < shown.size(); ++i) {
        const QLatin1StringView p = patternOf(shown.at(i));
        modules += p.isEmpty() ? QLatin1String(NoPattern) : inverted(p);
    }
    modules += QLatin1String(Guard);
    out.modules = modules;
    out.width = quietZone + int(modules.size()) + quietZone;
    return out;
}

UPC::Layout UPC::drawSymbol(
    QPainter &painter, const QString &text, int barHeight, bool addLabel, int quietZone, const QFont &font)
{
    const Layout l = layout(text.toUpper(), quietZone);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, quietZone, barHeight), Qt::white);
    // Runs of one colour are one rectangle each: fewer calls, the same pixels.
    int x = quietZone;
    // j starts at i and so moves on by at least one module, which ends the loop. "0001101" takes
    // four rectangles instead of seven.
    for (qsizetype i = 0; i < l.modules.size();) {
        qsizetype j = i;
        while (j < l.modules.size() && l.modules.at(j) == l.modules.at(i))
            ++j;
        painter.fillRect(
            QRect(x + int(i), 0, int(j - i), barHeight), l.modules.at(i) == QLatin1Char('1') ? Qt::black : Qt::white);
        i = j;
    }
    x += int(l.modules.size());
    painter.fillRect(QRect(x, 0, quietZone, barHeight), Qt::white);

    if (addLabel && !text.isEmpty()) {
        const QString t = text.toUpper();
        // The labels start 10 above the bottom of the bars and their boxes reach 12 below it: for
        // a height of 60 they run from 50 to 72.
        const int y = barHeight - 10;
        constexpr int labelHeight = 22;
        QFont small = font;
        small.setPixelSize(8);
        QFont big = font;
        big.setPixelSize(9);
        // The pen was switched off for the bars, and drawText draws with the pen.
        painter.setPen(Qt::black);
        const auto label = [&](const QRect &r, const QFont &f, const QString &s) {
            painter.setFont(f);
            painter.drawText(r, Qt::AlignHCenter | Qt::AlignTop, s);
        };
        label(QRect(0, y, 10, labelHeight), small, t.left(1));
        label(QRect(l.width - 10, y, 10, labelHeight), small, t.right(1));
        // White patches clear the feet of the bars first, so the two groups of digits stay
        // readable on top.
        painter.fillRect(QRect(20, y, 35, labelHeight), Qt::white);
        painter.fillRect(QRect(l.centre + 4, y, 35, labelHeight), Qt::white);
        painter.setPen(Qt::black);
        // For "012345678905" the four labels read "0", "12345", "67890" and "5", from left to
        // right.
        label(QRect(19, y, 50, labelHeight), big, t.mid(1, 5));
        label(QRect(l.centre + 3, y, 50, labelHeight), big, t.mid(6, 5));
    }
    painter.restore();
    return l;
}

void UPC::paint(QPainter *painter)
{
    // A width of 0 means that no layout has been made yet.
    if (!m_hasText || !m_layout.width)
        return;
    QFont font(QString::fromLatin1(Fonts::TEXT));
    drawSymbol(*painter, m_text, m_height, m_addLabel, m_quietZone, font);
}

} // namespace ledgerwick
