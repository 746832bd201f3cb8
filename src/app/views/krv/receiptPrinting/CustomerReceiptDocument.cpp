/*
 * Composes an order into a list of receipt lines, paints them black on white into one image and
 * hands that to a callback and a signal. A request composes at once, while the painting waits for
 * a frame; the state goes to Composing and then to Done, after which further requests get the same
 * image. The order therefore has to be set before the first request, as a later one changes
 * neither the lines nor the image. The composing step decides texts and order, the painting step
 * positions, and the two meet only in the line list.
 */
#include "CustomerReceiptDocument.h"

#include "CurrencyUtil.h"
#include "InvoiceCartIngredientRenderer3Inches.h"
#include "RecipeLeftRightLabelsGroup.h"
#include "RecipeListItemRenderer3Inches.h"
#include "app/BarCode/UPC.h"
#include "app/utils/Fonts.h"
#include "app/utils/StringHelper.h"
#include "app/valueObjects/pos/POSLinkPLEntryMode.h"
#include "brenlo/tools/DateUtil.h"
#include "brenlo/tools/F.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

namespace ledgerwick {

namespace {

// The font sizes are pixels, so the layout does not change with the resolution of a screen.
constexpr int SizeOrderNumber = 52;
constexpr int SizeDate = 26;
constexpr int SizeBody = 24;
constexpr int SizeSeparator = 22;
constexpr int SizeLeftRight = 22;
constexpr int SizeIngredient = 20;
constexpr int TotalsIndent = 20;
constexpr int BarHeight = 80;
constexpr int BarStretch = 3;
constexpr int ItemMinHeight = 36;
// Item and ingredient columns: quantity, name, right edge of the price.
constexpr int QtyX = 8;
constexpr int NameX = 76;
constexpr int RightPad = 8;

// A negative count gives no spaces.
QString spaces(int n)
{
    return QString(std::max(n, 0), QLatin1Char(' '));
}

QString text(const QString &key)
{
    return CustomerReceiptDocument::getSafeString(CustomerReceiptDocument::Bundle, key);
}

// Two decimals, half a cent up as on the item rows. The binary noise of a difference
// (10.125 - 0.05 is 10.07499...) is dropped at 15 digits first, so it rounds as written.
QString twoDecimals(double v)
{
    if (!std::isfinite(v))
        v = 0;
    // A value such as 1234.5 comes out as "1234.50": the formatter's thousands comma is taken out
    // again.
    const double clean = QString::number(v, 'g', 15).toDouble();
    return CurrencyUtil::format(clean, false).remove(QLatin1Char(','));
}

// A payment key as written, else in lower case; a missing one is the empty text.
QString paymentValue(const QVariantMap &payment, const QString &key)
{
    auto it = payment.constFind(key);
    if (it == payment.cend())
        it = payment.constFind(key.toLower());
    if (it == payment.cend() || it->isNull())
        return QString(QLatin1String(""));
    return it->toString();
}

// The payment amounts come in cents: "1250" is formatted as 12.5 units of currency. A missing or
// unreadable amount gives an empty text, so its label prints alone and not with a false zero.
QString cents(const QVariantMap &payment, const QString &key)
{
    const QString raw = paymentValue(payment, key);
    if (raw.isEmpty())
        return raw;
    bool ok = false;
    const double v = raw.trimmed().toDouble(&ok);
    if (!ok)
        return QString(QLatin1String(""));
    return brenlo::F::getInstance()->currency()->format(v / 100);
}

// Decides whether there is payment data to print. Empty containers and texts count as nothing; a
// value of a type not listed counts as filled.
bool isEmptyValue(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QVariantMap:
        return v.toMap().isEmpty();
    case QMetaType::QVariantList:
        return v.toList().isEmpty();
    case QMetaType::QString:
        return v.toString().isEmpty();
    case QMetaType::QCborValue: {
        // An object field holds the JSON value as the mapper read it.
        const QCborValue c = v.value<QCborValue>();
        if (c.isMap())
            return c.toMap().isEmpty();
        if (c.isArray())
            return c.toArray().isEmpty();
        if (c.isString())
            return c.toString().isEmpty();
        return c.isNull() || c.isUndefined();
    }
    default:
        return false;
    }
}

// With `fullWidth` the text has the whole column less its indent; without it the block is as wide
// as its longest row and stands centred. `segoe` picks the condensed face over the text face.
ReceiptLine textLine(const QString &t, int size, ReceiptLine::Align align, bool fullWidth, bool segoe = true)
{
    ReceiptLine l;
    l.kind = ReceiptLine::Kind::Text;
    l.text = t;
    l.size = size;
    l.align = align;
    l.fullWidth = fullWidth;
    l.segoe = segoe;
    return l;
}

QFont face(bool segoe, int size)
{
    QFont f(QString::fromLatin1(segoe ? Fonts::CONDENSED : Fonts::TEXT));
    f.setPixelSize(size);
    return f;
}

// One closing newline ends the last row and does not open another: "a\nb\n" is two rows. An empty
// text is still one row and keeps its height. Measuring and painting both split here, so the
// height reserved matches the rows drawn.
QStringList textRows(const QString &t)
{
    QStringList rows = t.split(QLatin1Char('\n'));
    if (rows.size() > 1 && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// Draws one row across `width`: words keep their widths, the gaps between them share what is left
// in proportion to their spaces (leading and trailing spaces keep their own width). A row of one
// word stays at the left; a row wider than the room is pressed together.
void drawJustified(QPainter &p, const QFontMetricsF &fm, const QString &row, qreal x, qreal baseline, qreal width)
{
    // A stretch of the row that is either all spaces or has none; the two kinds alternate.
    struct Run
    {
        QString text;
        bool blank;
    };
    QList<Run> runs;
    for (const QChar c : row) {
        const bool blank = c == QLatin1Char(' ');
        if (runs.isEmpty() || runs.last().blank != blank)
            runs.append({QString(), blank});
        runs.last().text += c;
    }
    if (runs.isEmpty())
        return;
    const qreal spaceW = fm.horizontalAdvance(QLatin1Char(' '));
    // Columns are runs of several spaces; the single space inside a label ("Points earned") keeps
    // its width unless the row has no other gap.
    bool columns = false;
    for (int i = 1; i + 1 < runs.size(); ++i)
        columns = columns || (runs[i].blank && runs[i].text.size() > 1);
    // True for a gap that may grow or shrink: it lies between two words and, if the row has
    // columns, is wider than one space.
    auto stretches = [&](int i) {
        return runs[i].blank && i != 0 && i != runs.size() - 1 && (!columns || runs[i].text.size() > 1);
    };
    qreal fixed = 0;
    int innerSpaces = 0;
    for (int i = 0; i < runs.size(); ++i) {
        if (!runs[i].blank)
            fixed += fm.horizontalAdvance(runs[i].text);
        else if (!stretches(i))
            fixed += spaceW * runs[i].text.size();
        else
            innerSpaces += int(runs[i].text.size());
    }
    qreal perSpace = spaceW;
    qreal squeeze = 1;
    if (innerSpaces > 0) {
        // With 120 pixels left for gaps of 8 and 4 spaces, each space gets 10 pixels and the gaps
        // become 80 and 40. If the words alone are wider than the room, the result is negative and
        // the next check catches it.
        perSpace = (width - fixed) / innerSpaces;
        // Gaps shrink to a quarter of a space at the least, so that words stay apart; beyond that
        // the whole row is narrowed. For example, words of 390 in a width of 400 with 10 spaces of
        // 8 leave 1 per space; it is raised to 2, and the row of 410 is scaled by 400/410.
        if (perSpace < spaceW * 0.25) {
            perSpace = spaceW * 0.25;
            squeeze = width / (fixed + perSpace * innerSpaces);
        }
    } else if (fixed > width) {
        squeeze = width / fixed;
    }
    p.save();
    // Moving the origin before scaling keeps the row's left edge at x; only the distances inside
    // the row are narrowed.
    p.translate(x, baseline);
    p.scale(squeeze, 1);
    qreal at = 0;
    for (int i = 0; i < runs.size(); ++i) {
        if (!runs[i].blank) {
            p.drawText(QPointF(at, 0), runs[i].text);
            at += fm.horizontalAdvance(runs[i].text);
        } else {
            at += (stretches(i) ? perSpace : spaceW) * runs[i].text.size();
        }
    }
    p.restore();
}

// A plain row, aligned in [x, x + width]; one wider than the room is pressed together.
void drawRow(
    QPainter &p, const QFontMetricsF &fm, const QString &row, qreal x, qreal baseline, qreal width, Qt::Alignment align)
{
    const qreal w = fm.horizontalAdvance(row);
    qreal left = x;
    qreal squeeze = 1;
    // A row that is too wide starts at x whatever its alignment, as the scaling makes it fill the
    // width exactly.
    if (w > width)
        squeeze = width / w;
    else if (align & Qt::AlignHCenter)
        left = x + (width - w) / 2;
    else if (align & Qt::AlignRight)
        left = x + width - w;
    p.save();
    p.translate(left, baseline);
    p.scale(squeeze, 1);
    p.drawText(QPointF(0, 0), row);
    p.restore();
}

// The width of the longest row, capped at the column; a longer row is then pressed together by
// drawRow.
qreal naturalWidth(const ReceiptLine &l)
{
    const QFontMetricsF fm(face(l.segoe, l.size));
    qreal w = 0;
    for (const QString &row : textRows(l.text))
        w = std::max(w, fm.horizontalAdvance(row));
    return std::min<qreal>(w, CustomerReceiptDocument::ColumnWidth);
}

// An empty code passes as well, so the length has to be checked by whoever makes the line.
bool allDigits(const QString &code)
{
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Has to agree with what paint draws for each kind: same faces, same sizes, same rounding up per
// row. A difference would make lines overlap or be cut off at the bottom of the image.
int lineHeight(const ReceiptLine &l)
{
    switch (l.kind) {
    case ReceiptLine::Kind::Text:
        return int(std::ceil(QFontMetricsF(face(l.segoe, l.size)).height())) * int(textRows(l.text).size());
    case ReceiptLine::Kind::LeftRight:
        return int(std::ceil(QFontMetricsF(face(false, SizeLeftRight)).height()));
    case ReceiptLine::Kind::Item:
        return std::max(ItemMinHeight, int(std::ceil(QFontMetricsF(face(false, SizeBody)).height())))
            + InvoiceCartIngredientRenderer3Inches::Height * int(l.ingredients.size());
    case ReceiptLine::Kind::Barcode:
        // A code with other characters than digits takes no height, which also tells paint to draw
        // no bars.
        return allDigits(l.text) ? BarHeight : 0;
    }
    return 0;
}

// Quantity, name and price across the column; the name gives way to the price.
void drawColumns(QPainter &p, const QFont &font, qreal top, qreal height, const QString &qty, const QString &name,
    const QString &price)
{
    const QFontMetricsF fm(font);
    p.setFont(font);
    // Centres the text in the row: with a height of 36, a font height of 28 and an ascent of 22,
    // the baseline lies 4 + 22 = 26 below the top.
    const qreal baseline = top + (height - fm.height()) / 2 + fm.ascent();
    const qreal right = CustomerReceiptDocument::ColumnWidth - RightPad;
    const qreal priceW = fm.horizontalAdvance(price);
    // The quantity has 76 - 8 - 4 = 64 pixels and is pressed together if wider, so it cannot run
    // into the name.
    drawRow(p, fm, qty, QtyX, baseline, NameX - QtyX - 4, Qt::AlignLeft);
    // A price keeps its full width plus 12 pixels of distance; the name is cut with an ellipsis to
    // fit what remains.
    const qreal nameRoom = right - NameX - (price.isEmpty() ? 0 : priceW + 12);
    p.drawText(QPointF(NameX, baseline), fm.elidedText(name, Qt::ElideRight, nameRoom));
    if (!price.isEmpty())
        p.drawText(QPointF(right - priceW, baseline), price);
}

} // namespace

// The label keys that compose looks up. Their translation ids are put together at run time, so a
// search for whole ids in the source does not find them; a label added to compose belongs here
// too.
const QStringList &CustomerReceiptDocument::bundleKeys()
{
    static const QStringList keys = {QStringLiteral("order_number"), QStringLiteral("quantity"),
        QStringLiteral("description"), QStringLiteral("amount"), QStringLiteral("subtotal"), QStringLiteral("tax"),
        QStringLiteral("earned_points"), QStringLiteral("used_points"), QStringLiteral("total"),
        QStringLiteral("payment_info"), QStringLiteral("ref"), QStringLiteral("card"), QStringLiteral("act"),
        QStringLiteral("exp"), QStringLiteral("entry"), QStringLiteral("trans_type"), QStringLiteral("sale"),
        QStringLiteral("credit_purchase"), QStringLiteral("remaining_balance"), QStringLiteral("exchange_uid")};
    return keys;
}

CustomerReceiptDocument::CustomerReceiptDocument(QObject *parent) : QObject(parent)
{ }

CustomerReceiptDocument::~CustomerReceiptDocument()
{
    // The waiting frame callback holds `this`, so it must not run once the object is gone.
    if (m_pending)
        platform::FrameTicker::instance().cancel(m_pending);
}

api::OrderVO *CustomerReceiptDocument::orderVO() const
{
    return m_order.data();
}

void CustomerReceiptDocument::setOrderVO(api::OrderVO *order)
{
    if (m_order == order)
        return;
    m_order = order;
    emit orderVOChanged();
}

// The id is the bundle, a dot and the key. Without a translation qtTrId gives back the id itself,
// so a missing text prints as its id and not as a blank.
QString CustomerReceiptDocument::getSafeString(const QString &bundle, const QString &key)
{
    const QByteArray id = (bundle + QLatin1Char('.') + key).toUtf8();
    return StringHelper::noAccent(qtTrId(id.constData()));
}

// There is one callback slot, and getBitmapPrintData overwrites it with its own argument, even an
// empty one. A callback set here is the one called if it is set after the request and before the
// frame has passed.
CustomerReceiptDocument *CustomerReceiptDocument::onBitmapDataObtained(Callback callback)
{
    m_callback = std::move(callback);
    return this;
}

void CustomerReceiptDocument::getBitmapPrintData(Callback callback)
{
    // A second request during composing starts nothing new but replaces the callback, so only the
    // latest one is called; the signal reaches every listener.
    m_callback = std::move(callback);
    if (m_state == State::Done) {
        if (m_callback)
            m_callback(m_image);
        emit bitmapDataObtained(m_image);
        return;
    }
    if (m_state == State::Composing)
        return;
    // Without an order an empty one is composed, so the caller still gets an image with the
    // headings and the totals block. The lines are stored before the state changes, so a listener
    // to stateChanged can already read lineModel.
    api::OrderVO empty;
    m_lines = compose(m_order ? *m_order : empty);
    m_state = State::Composing;
    emit stateChanged();
    // Like a laid-out display group, the image is there only after a frame has passed.
    m_pending = platform::FrameTicker::instance().callAfterFrames(
        1, [this] { finish(); }, this);
}

void CustomerReceiptDocument::finish()
{
    // The handle is used up once the callback runs; clearing it keeps the destructor from
    // cancelling it. Image and state are set before anyone is told, so a request made from a
    // listener finds the finished image.
    m_pending = 0;
    m_image = paint(m_lines);
    m_state = State::Done;
    emit stateChanged();
    if (m_callback)
        m_callback(m_image);
    emit bitmapDataObtained(m_image);
}

// The composed lines as JSON, available before the image is painted; empty until the first
// request.
QJsonArray CustomerReceiptDocument::lineModel() const
{
    QJsonArray out;
    for (const ReceiptLine &l : m_lines)
        out.append(l.toJson());
    return out;
}

QString CustomerReceiptDocument::labelValueLine(const QString &label, const QString &value)
{
    // Label, gap and value fill 49 characters, followed by two spaces: "Tax" and "1.00" get 42
    // spaces between them. Longer texts keep at least one space. When painted, a gap of several
    // spaces stretches, so the values line up at the right in any font.
    const int gap = std::max(1, int(49 - label.size() - value.size()));
    return label + spaces(gap) + value + QStringLiteral("  ");
}

QString CustomerReceiptDocument::entryModeCode(const QString &extData)
{
    // The added root element lets several elements side by side be read as one XML document.
    QXmlStreamReader reader(QStringLiteral("<xml>") + extData + QStringLiteral("</xml>"));
    QString code;
    bool found = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // The first entry counts, but reading goes on to the end, so a fault further on in the
        // data also gives an empty code.
        if (!found && reader.isStartElement() && reader.name() == QLatin1String("PLEntryMode")) {
            // Nested elements add their text; by default the reader would treat them as an error.
            code = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            found = true;
        }
    }
    return reader.hasError() ? QString() : code;
}

QList<ReceiptLine> CustomerReceiptDocument::compose(const api::OrderVO &order)
{
    using Align = ReceiptLine::Align;
    QList<ReceiptLine> lines;

    lines << textLine(text(QStringLiteral("order_number")) + spaces(3)
            + RecipeListItemRenderer3Inches::shortNumber(order.order_number()),
        SizeOrderNumber, Align::Center, false);

    // An empty or unreadable date leaves an empty row, so the receipt keeps its layout.
    QString date;
    if (!order.date().isEmpty()) {
        const QDateTime d = brenlo::DateUtil::string2Date(order.date());
        if (d.isValid())
            date = brenlo::DateUtil::formatDate(d, QStringLiteral("MM/dd/yyyy hh:mm a"));
    }
    lines << textLine(date, SizeDate, Align::Center, false);

    // The row is justified: the room left over is shared by the two inner gaps at 8 to 44, while
    // the three leading spaces keep their own width.
    lines << textLine(spaces(3) + text(QStringLiteral("quantity")) + spaces(8) + text(QStringLiteral("description"))
            + spaces(44) + text(QStringLiteral("amount")),
        SizeBody, Align::Justify, true);

    // The renderer lives only for one pass; what stays is the line it makes from the item.
    for (const QVariant &v : order.items()) {
        RecipeListItemRenderer3Inches row;
        row.setData(v.value<QObject *>());
        lines << row.line();
    }

    // Totals: NaN amounts count 0, so a reply without them still prints a total.
    const double totalPrice = std::isnan(order.totalprice()) ? 0 : order.totalprice();
    const double totalTax = std::isnan(order.totaltax()) ? 0 : order.totaltax();
    QString totals;
    // Without tax the subtotal row is left out along with the tax row.
    if (totalTax != 0) {
        totals += labelValueLine(text(QStringLiteral("subtotal")), twoDecimals(totalPrice)) + QLatin1Char('\n');
        totals += labelValueLine(text(QStringLiteral("tax")), twoDecimals(totalTax)) + QLatin1Char('\n');
    }
    double total = totalPrice;
    // Points are printed only for an order with a user id; a missing number of earned points reads
    // "0".
    if (!order.user_id().isEmpty()) {
        const QString earned = order.points_earned().isEmpty() ? QStringLiteral("0") : order.points_earned();
        totals += labelValueLine(text(QStringLiteral("earned_points")), earned) + QLatin1Char('\n');
        bool ok = false;
        const double used = order.points_used().trimmed().toDouble(&ok);
        if (!order.points_used().isEmpty() && ok && used > 0) {
            bool currencyOk = false;
            double currency = order.loyalty_currency_used().trimmed().toDouble(&currencyOk);
            // A missing or unreadable amount for the used points prints as (0.00) and leaves the
            // total as it is.
            if (!currencyOk || !std::isfinite(currency))
                currency = 0;
            const QString label = text(QStringLiteral("used_points"));
            const QString amount = QLatin1Char('(') + twoDecimals(currency) + QLatin1Char(')');
            // Here points and amount share the value's place: a label of 11 characters, "100" and
            // "(5.00)" leave 49 - 11 - 3 - 6 = 29 spaces. The single space between points and
            // amount does not stretch beside such a wide gap.
            const int gap = std::max(1, int(49 - label.size() - order.points_used().size() - amount.size()));
            totals += label + spaces(gap) + order.points_used() + QLatin1Char(' ') + amount + spaces(3)
                + QLatin1Char('\n');
            // The money worth of the points comes off the price: 20.00 with 5.00 used gives 15.00.
            total = totalPrice - currency;
        }
    }
    totals += QString(52, QLatin1Char('-')) + QLatin1Char('\n');
    totals += labelValueLine(text(QStringLiteral("total")), twoDecimals(total)) + QLatin1Char('\n');
    // A row of spaces draws nothing but keeps its height, leaving room below the total; a bare
    // newline here would be dropped when the rows are split.
    totals += spaces(50) + QLatin1Char('\n');
    // All totals form one line of several rows, so no gap is added between them.
    ReceiptLine totalsBlock = textLine(totals, SizeBody, Align::Justify, true);
    totalsBlock.indent = TotalsIndent;
    lines << totalsBlock;

    // The payment block needs a status other than "0" and payment data that is not empty.
    if (order.paymentstatus() != QLatin1String("0") && !isEmptyValue(order.payment_data())) {
        const QVariantMap pay = order.payment_data().toMap();
        const QString mode = pos::POSLinkPLEntryMode::getPLEntryModeByCode(entryModeCode(paymentValue(pay, "ExtData")));
        const QString sp = QStringLiteral(" ");
        lines << textLine(QString(36, QLatin1Char('-')), SizeSeparator, Align::Left, true, false);
        const QList<RecipeLeftRightLabelsGroup *> rows = {
            new RecipeLeftRightLabelsGroup(text("payment_info"), QString()),
            new RecipeLeftRightLabelsGroup(
                text("ref") + sp + paymentValue(pay, "RefNum"), text("card") + sp + paymentValue(pay, "CardType")),
            new RecipeLeftRightLabelsGroup(text("act") + paymentValue(pay, "BogusAccountNum"), text("exp")),
            new RecipeLeftRightLabelsGroup(text("entry") + sp + mode, text("trans_type") + sp + text("sale")),
            new RecipeLeftRightLabelsGroup(text("credit_purchase") + sp + cents(pay, "ApprovedAmount"), QString()),
            new RecipeLeftRightLabelsGroup(text("remaining_balance") + sp + cents(pay, "RemainingBalance"), QString()),
            new RecipeLeftRightLabelsGroup(text("exchange_uid") + sp + paymentValue(pay, "HostCode"), QString()),
        };
        // The list owns the groups: each one is deleted right after its line is taken.
        for (RecipeLeftRightLabelsGroup *r : rows) {
            lines << r->line();
            delete r;
        }
    }

    // Only the length is checked here. A code of 12 characters that are not all digits gets no
    // bars, but its text still prints below.
    if (order.upc().size() == 12) {
        ReceiptLine code;
        code.kind = ReceiptLine::Kind::Barcode;
        code.text = order.upc();
        lines << code;
        lines << textLine(order.upc(), SizeBody, Align::Center, true);
    }
    return lines;
}

QImage CustomerReceiptDocument::paint(const QList<ReceiptLine> &lines)
{
    // The image needs its size before anything can be drawn, so all heights are measured first and
    // used again below to step down the page.
    int height = 0;
    QList<int> heights;
    for (const ReceiptLine &l : lines) {
        const int h = lineHeight(l);
        heights << h;
        height += h;
    }
    // Gaps lie between lines only: three lines have two, and an empty list none.
    height += Gap * std::max<int>(0, int(lines.size()) - 1);

    QImage image(ColumnWidth + Margin, height + Margin, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the paper colour has to be filled in. Drawing starts
    // at the top left corner, which leaves the margin at the right and the bottom.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    qreal y = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const ReceiptLine &l = lines.at(i);
        const int h = heights.at(i);
        switch (l.kind) {
        case ReceiptLine::Kind::Text: {
            const QFont font = face(l.segoe, l.size);
            const QFontMetricsF fm(font);
            p.setFont(font);
            const qreal width = l.fullWidth ? ColumnWidth - l.indent : naturalWidth(l);
            const qreal x = l.fullWidth ? l.indent : (ColumnWidth - width) / 2;
            qreal baseline = y + fm.ascent();
            for (const QString &row : textRows(l.text)) {
                if (l.align == ReceiptLine::Align::Justify)
                    drawJustified(p, fm, row, x, baseline, width);
                else
                    drawRow(p, fm, row, x, baseline, width,
                        l.align == ReceiptLine::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft);
                // Rounded up for each row, as lineHeight does, so the last row ends within the
                // reserved height.
                baseline += std::ceil(fm.height());
            }
            break;
        }
        case ReceiptLine::Kind::LeftRight: {
            const QFont font = face(false, SizeLeftRight);
            const QFontMetricsF fm(font);
            p.setFont(font);
            const qreal baseline = y + fm.ascent();
            const qreal right = ColumnWidth - RightPad;
            const qreal rightW = fm.horizontalAdvance(l.right);
            if (!l.right.isEmpty())
                p.drawText(QPointF(right - rightW, baseline), l.right);
            // The right label is drawn whole and the left one is shortened to stay 12 pixels away
            // from it; without a right label the left one may use the full width.
            const qreal room = right - QtyX - (l.right.isEmpty() ? 0 : rightW + 12);
            p.drawText(QPointF(QtyX, baseline), fm.elidedText(l.left, Qt::ElideRight, room));
            break;
        }
        case ReceiptLine::Kind::Item: {
            const int rowsH = InvoiceCartIngredientRenderer3Inches::Height * int(l.ingredients.size());
            // The item's own row gets the height without the ingredient rows, which follow
            // directly below it in a smaller size.
            drawColumns(p, face(false, SizeBody), y, h - rowsH, l.qty, l.name, l.price);
            qreal top = y + h - rowsH;
            for (const ReceiptIngredientRow &r : l.ingredients) {
                drawColumns(p, face(false, SizeIngredient), top, InvoiceCartIngredientRenderer3Inches::Height, r.qty,
                    r.name, r.price);
                top += InvoiceCartIngredientRenderer3Inches::Height;
            }
            break;
        }
        case ReceiptLine::Kind::Barcode: {
            // No height means the code was not all digits; the gap after the line is still added.
            if (!h)
                break;
            const UPC::Layout layout = UPC::layout(l.text);
            p.save();
            // Bars need hard edges. The whole-number stretch and the rounded offset keep them on
            // full pixels, where blurred edges would change their widths.
            p.setRenderHint(QPainter::Antialiasing, false);
            p.translate(std::round((ColumnWidth - layout.width * BarStretch) / 2.0), y);
            // Only the width is stretched, so BarHeight stays in image pixels.
            p.scale(BarStretch, 1);
            UPC::drawSymbol(p, l.text, BarHeight, false);
            p.restore();
            break;
        }
        }
        y += h + Gap;
    }
    return image;
}

} // namespace ledgerwick
