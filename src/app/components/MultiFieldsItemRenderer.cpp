/*
 * Works out what a report row shows and where: its texts, sign colours, background and positions,
 * which a QML look then draws. Setters for the row data, the label field and the column, message
 * and decorator functions end in commitProperties(), which runs those functions, stores the
 * results and emits textsChanged. Changes of index, press, selection or hover run none of them;
 * they emit rowStateChanged, and the background is worked out when it is read. Positions are
 * likewise computed on each read from the current width and inset(). Script functions for columns
 * and the decorator are wrapped as C++ functions, so both kinds take the same path.
 */
#include "MultiFieldsItemRenderer.h"

#include "InfiniteListProvider.h"
#include "ScriptEngine.h"
#include "app/utils/getRawNumber.h"
#include "brenlo/components/core/Density.h"
#include "brenlo/tools/CoreTools.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QRegularExpression>

#include <cmath>

namespace ledgerwick {

namespace {

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3. Negative input occurs when the content is taller than the row.
double roundHalfUp(double v)
{
    return std::floor(v + 0.5);
}

// "\r\n" stands before the single characters so that it counts as one break when a text is split.
// A paragraph counts only where one closes and the next opens; a lone closing tag is no break.
const QRegularExpression &lineBreak()
{
    static const QRegularExpression re(
        QStringLiteral("<br\\s*/?>|</p>\\s*<p[^>]*>|\\r\\n|\\n|\\r"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

MultiFieldsItemRenderer::MultiFieldsItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{
    // Insets are computed on each read, so a density change only has to make bindings read again.
    // Both signals are needed because fieldYs is announced by textsChanged, while the horizontal
    // values are announced by geometryChanged.
    connect(brenlo::Density::instance(), &brenlo::Density::densityChanged, this, [this] {
        emit geometryChanged();
        emit textsChanged();
    });
}

double MultiFieldsItemRenderer::inset(double authored)
{
    return brenlo::Density::instance()->px(authored);
}

double MultiFieldsItemRenderer::getLabelWidth(double width, int columns)
{
    return width / std::max(columns, 1);
}

// Precondition: `columns` is not 0, which fieldWidth() checks before it calls. With insets of 20
// and 46, a width of 400, 4 columns and a NaN label width, the label takes 100 and each field (400
// - 66 - 100) / 4 = 58.5.
double MultiFieldsItemRenderer::getFieldWidth(double width, int columns, double labelWidth)
{
    const double l = std::isnan(labelWidth) ? getLabelWidth(width, columns) : labelWidth;
    return (width - inset(PADDING_RIGHT) - inset(PADDING_LEFT) - l) / columns;
}

bool MultiFieldsItemRenderer::hasLineBreak(const QString &html)
{
    return html.contains(lineBreak());
}

QString MultiFieldsItemRenderer::toRichText(const QString &html)
{
    QString out = html;
    // The pair must go first; otherwise the two replacements below would turn one "\r\n" into two
    // breaks.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("<br/>"));
    out.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    out.replace(QLatin1Char('\r'), QStringLiteral("<br/>"));
    if (!out.contains(QLatin1String("size"), Qt::CaseInsensitive))
        return out;
    static const QRegularExpression fontTag(
        QStringLiteral("<font\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    // The back reference demands the same quote on both sides, or none. A signed size such as "+1"
    // does not match and stays as it is.
    static const QRegularExpression size(
        QStringLiteral("\\bsize\\s*=\\s*([\"']?)(\\d+(?:\\.\\d+)?)\\1"), QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype from = 0;
    for (auto tags = fontTag.globalMatch(out); tags.hasNext();) {
        const QRegularExpressionMatch tag = tags.next();
        // Offsets refer to `out`, which stays unchanged during the loop; `from` is the end of the
        // last tag, so the text between tags is copied as it was.
        result += QStringView(out).mid(from, tag.capturedStart() - from);
        QString text = tag.captured();
        // If inset() halves sizes, size="24" becomes style="font-size:12px". A font tag without a
        // numeric size is copied unchanged.
        if (const QRegularExpressionMatch m = size.match(text); m.hasMatch())
            text.replace(m.capturedStart(), m.capturedLength(),
                QStringLiteral("style=\"font-size:%1px\"").arg(std::round(inset(m.captured(2).toDouble()))));
        result += text;
        from = tag.capturedEnd();
    }
    result += QStringView(out).mid(from);
    return result;
}

// The split has to come before the tags are removed, since that would also delete the <br> that
// ends the first line. "<b>-5</b><br/>12" is judged by "-5".
bool MultiFieldsItemRenderer::isNegativeFigure(const QString &html)
{
    // The figure is the first line; a second line holds the year-before figure.
    QString text = html.split(lineBreak()).value(0);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    text.remove(tags);
    return getRawNumber(text) < 0;
}

// There is no equality check, so setting the same row again evaluates everything anew. Handlers of
// rowDataChanged still see the old texts; textsChanged follows once the new ones are stored.
void MultiFieldsItemRenderer::setRowData(const QVariant &data)
{
    m_rowData = data;
    emit rowDataChanged();
    commitProperties();
}

void MultiFieldsItemRenderer::setItemIndex(int index)
{
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    emit rowStateChanged();
}

void MultiFieldsItemRenderer::setLastRow(bool last)
{
    if (last == m_lastRow)
        return;
    m_lastRow = last;
    emit rowStateChanged();
}

void MultiFieldsItemRenderer::setPressed(bool v)
{
    if (v == m_pressed)
        return;
    m_pressed = v;
    emit rowStateChanged();
}

void MultiFieldsItemRenderer::setSelected(bool v)
{
    if (v == m_selected)
        return;
    m_selected = v;
    emit rowStateChanged();
}

void MultiFieldsItemRenderer::setHovered(bool v)
{
    if (v == m_hovered)
        return;
    m_hovered = v;
    emit rowStateChanged();
}

void MultiFieldsItemRenderer::setShowsCaret(bool v)
{
    if (v == m_caret)
        return;
    m_caret = v;
    emit rowStateChanged();
}

void MultiFieldsItemRenderer::setLabelField(const QString &field)
{
    if (field == m_labelField)
        return;
    m_labelField = field;
    emit rowDataChanged();
    commitProperties();
}

void MultiFieldsItemRenderer::setMessageFunction(const QJSValue &fn)
{
    m_messageFunction = fn;
    emit rowDataChanged();
    commitProperties();
}

void MultiFieldsItemRenderer::setColorizeValues(const QVariantList &flags)
{
    if (flags == m_colorizeValues)
        return;
    m_colorizeValues = flags;
    commitProperties();
}

void MultiFieldsItemRenderer::setExplicitLabelWidth(double width)
{
    // NaN means "not set" and never equals itself, so without the second test each repeated NaN
    // would count as a change.
    if (width == m_explicitLabelWidth || (std::isnan(width) && std::isnan(m_explicitLabelWidth)))
        return;
    m_explicitLabelWidth = width;
    emit geometryChanged();
}

// If a later list is shorter, the surplus columns keep their last text; if it is longer, the extra
// functions are never called.
void MultiFieldsItemRenderer::setFieldsLabelFunctions(QList<LabelFunction> functions)
{
    m_functions = std::move(functions);
    m_jsFunctions = QJSValue();
    // The number of value fields is fixed by the first functions given.
    if (m_fieldTexts.isEmpty() && !m_functions.isEmpty()) {
        m_fieldTexts = QStringList(m_functions.size());
        m_fieldStyles = QStringList(m_functions.size(), QStringLiteral("black"));
        emit columnsChanged();
    }
    commitProperties();
}

void MultiFieldsItemRenderer::setFieldsLabelFunctionsValue(const QJSValue &functions)
{
    QList<LabelFunction> wrapped;
    const int n = functions.isArray() ? functions.property(QStringLiteral("length")).toInt() : 0;
    for (int i = 0; i < n; ++i) {
        QJSValue fn = functions.property(quint32(i));
        // The script engine is looked up at each call. Without an engine or a callable the column
        // becomes empty, as it does for null or undefined.
        wrapped.append([this, fn](const QVariant &row) mutable -> QString {
            QJSEngine *engine = scriptEngineOf(this);
            if (!engine || !fn.isCallable())
                return {};
            const QJSValue r = fn.call({engine->toScriptValue(row)});
            // A script error is turned into an exception so that callColumn() reports a failure
            // and the old text stays, instead of the error message being shown as a value.
            if (r.isError())
                throw std::runtime_error(r.toString().toStdString());
            return r.isNull() || r.isUndefined() ? QString() : r.toString();
        });
    }
    setFieldsLabelFunctions(std::move(wrapped));
    // Must follow the call above, which resets m_jsFunctions.
    m_jsFunctions = functions;
}

void MultiFieldsItemRenderer::setShowDecoratorFunction(std::function<bool(const QVariant &)> fn)
{
    m_decorator = std::move(fn);
    m_jsDecorator = QJSValue();
    commitProperties();
}

void MultiFieldsItemRenderer::setShowDecoratorFunctionValue(const QJSValue &fn)
{
    if (!fn.isCallable()) {
        setShowDecoratorFunction({});
        return;
    }
    // Without a script engine the decorator stays visible, the same result as having no function
    // at all.
    setShowDecoratorFunction([this, fn](const QVariant &row) mutable {
        QJSEngine *engine = scriptEngineOf(this);
        if (!engine)
            return true;
        const QJSValue r = fn.call({engine->toScriptValue(row)});
        return brenlo::truthy(r.toVariant());
    });
    m_jsDecorator = fn;
}

// `i` must be a valid index into m_functions; commitProperties() checks that. `ok` tells a failure
// from a column that is rightly empty.
QString MultiFieldsItemRenderer::callColumn(int i, bool *ok) const
{
    *ok = true;
    try {
        return m_functions.at(i)(m_rowData);
    } catch (...) {
        // A failing column keeps the text it had.
        *ok = false;
        return {};
    }
}

void MultiFieldsItemRenderer::commitProperties()
{
    for (int i = 0; i < columnCount(); ++i) {
        if (i < m_functions.size()) {
            bool ok = true;
            const QString text = callColumn(i, &ok);
            if (ok)
                m_fieldTexts[i] = text;
        }
        // The colour comes after the text because it is derived from it; a failed column is
        // coloured by the text it kept. A missing flag, or one that is not a real bool, such as 1,
        // gives black. Zero counts as not negative and turns green.
        const QVariant flag = m_colorizeValues.value(i);
        const bool colourise = flag.metaType().id() == QMetaType::Bool && flag.toBool();
        m_fieldStyles[i] = !colourise
            ? QStringLiteral("black")
            : (isNegativeFigure(m_fieldTexts.at(i)) ? QStringLiteral("red") : QStringLiteral("green"));
    }
    m_decoratorVisible = m_decorator ? m_decorator(m_rowData) : true;

    m_label = rowLabel();
    m_message = rowMessage();
    // Emitted once, after all results are stored, so bindings never see a mix of old and new
    // values.
    emit textsChanged();
}

QString MultiFieldsItemRenderer::rowLabel() const
{
    const QVariant labelValue = InfiniteListProvider::fieldOf(m_rowData, m_labelField);
    return labelValue.isValid() && !labelValue.isNull() ? labelValue.toString() : QString();
}

// Unlike a failing column, a script error here clears the message.
QString MultiFieldsItemRenderer::rowMessage() const
{
    if (!m_messageFunction.isCallable())
        return {};
    QJSEngine *engine = scriptEngineOf(this);
    if (!engine)
        return {};
    QJSValue fn = m_messageFunction;
    const QJSValue r = fn.call({engine->toScriptValue(m_rowData)});
    return !r.isError() && !r.isNull() && !r.isUndefined() ? r.toString() : QString();
}

QVariantList MultiFieldsItemRenderer::fieldYs() const
{
    QVariantList out;
    for (const QString &t : m_fieldTexts)
        out.append(inset(hasLineBreak(t) ? TWO_LINE_Y : ONE_LINE_Y));
    return out;
}

double MultiFieldsItemRenderer::labelWidth() const
{
    return std::isnan(m_explicitLabelWidth) ? getLabelWidth(width(), columnCount()) : m_explicitLabelWidth;
}

double MultiFieldsItemRenderer::fieldWidth() const
{
    return columnCount() > 0 ? getFieldWidth(width(), columnCount(), m_explicitLabelWidth) : 0;
}

// With the figures 400, 4 columns and insets 20 and 46, the columns start at 120, 178.5, 237 and
// 295.5, and the last ends at 354, which leaves the right inset free.
QVariantList MultiFieldsItemRenderer::fieldXs() const
{
    QVariantList out;
    const double l = labelWidth(), f = fieldWidth();
    for (int i = 0; i < columnCount(); ++i)
        out.append(inset(PADDING_LEFT) + l + f * i);
    return out;
}

// The order of the tests is the precedence. A press without a down colour falls through to the
// next state, whereas selection, hover and caret return their colour even if it is unset. An
// invalid result means no background.
QVariant MultiFieldsItemRenderer::backgroundColor() const
{
    auto defined = [](const QVariant &v) { return v.isValid() && !v.isNull(); };
    if (m_pressed && defined(m_downColor))
        return m_downColor;
    if (m_selected)
        return m_selectionColor;
    if (m_hovered)
        return m_rollOverColor;
    if (m_caret)
        return m_selectionColor;
    if (defined(m_alternatingItemColors)) {
        // A colour array may arrive as a script value and is unpacked first. A single colour
        // becomes a list of one and serves every row; with two colours, row 3 takes entry 3 % 2 =
        // 1.
        QVariant colours = m_alternatingItemColors;
        if (colours.metaType() == QMetaType::fromType<QJSValue>())
            colours = colours.value<QJSValue>().toVariant();
        const QVariantList list
            = colours.metaType().id() == QMetaType::QVariantList ? colours.toList() : QVariantList {colours};
        // A row being taken out of its list has the index -1.
        if (!list.isEmpty() && m_itemIndex >= 0)
            return list.at(m_itemIndex % list.size());
    }
    return {};
}

// An unset useOpaqueBackground counts as true, but a row without a colour is never opaque.
bool MultiFieldsItemRenderer::opaqueBackground() const
{
    const QVariant c = backgroundColor();
    if (!c.isValid() || c.isNull())
        return false;
    return !m_useOpaqueBackground.isValid() || m_useOpaqueBackground.isNull() || m_useOpaqueBackground.toBool();
}

double MultiFieldsItemRenderer::gap() const
{
    return !m_label.isEmpty() && !m_message.isEmpty() ? m_verticalGap : 0;
}

double MultiFieldsItemRenderer::preferredWidth() const
{
    const double l
        = std::isnan(m_explicitLabelWidth) ? getLabelWidth(m_lastLayoutWidth, columnCount()) : m_explicitLabelWidth;
    return l + inset(PADDING_LEFT) + m_paddingRight;
}

double MultiFieldsItemRenderer::preferredHeight(double labelHeight, double messageHeight) const
{
    return labelHeight + messageHeight + gap() + m_paddingTop + m_paddingBottom;
}

// Any alignment other than "top" or "bottom" centres. With height 100, paddings of 10, parts of 30
// and 20 and a gap of 5, the free space is 80 - 55 = 25, so the label starts at 13 + 10 = 23 and
// messageTop() gives 58.
double MultiFieldsItemRenderer::labelTop(double labelHeight, double messageHeight) const
{
    const double a = m_verticalAlign == QLatin1String("top") ? 0 : m_verticalAlign == QLatin1String("bottom") ? 1 : 0.5;
    const double inner = height() - m_paddingTop - m_paddingBottom;
    const double block = labelHeight + messageHeight + gap();
    return roundHalfUp(a * (inner - block)) + m_paddingTop;
}

double MultiFieldsItemRenderer::messageTop(double labelHeight, double messageHeight) const
{
    return labelTop(labelHeight, messageHeight) + labelHeight + gap();
}

double MultiFieldsItemRenderer::decoratorX(double decoratorWidth) const
{
    return width() - m_paddingRight - decoratorWidth;
}

// The decorator is centred between the paddings whatever verticalAlign says.
double MultiFieldsItemRenderer::decoratorY(double decoratorHeight) const
{
    const double inner = height() - m_paddingTop - m_paddingBottom;
    return roundHalfUp(0.5 * (inner - decoratorHeight)) + m_paddingTop;
}

void MultiFieldsItemRenderer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width moves the columns; a row that grows with its wrapped label must not lay the
    // label out again (a binding loop).
    if (newGeometry.width() == oldGeometry.width())
        return;
    // Stored before the signal, so that a handler calling preferredWidth() gets the new width.
    m_lastLayoutWidth = newGeometry.width();
    emit geometryChanged();
}

} // namespace ledgerwick
