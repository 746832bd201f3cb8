#pragma once

#include <QColor>
#include <QJSValue>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <limits>

namespace ledgerwick {

/**
 * The multi-column report row: a label column (with an optional message line), one HTML value
 * column per label function, an optional decorator, per-column sign colouring and separator lines.
 * All the arithmetic is here; the look only places what it is told.
 */
class MultiFieldsItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /** The insets in item pixels of this screen (authored at 320 dpi, like every skin size). */
    Q_PROPERTY(double PADDING_LEFT READ paddingLeftInset NOTIFY geometryChanged)
    Q_PROPERTY(double PADDING_RIGHT READ paddingRightInset NOTIFY geometryChanged)
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowDataChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY rowStateChanged)
    Q_PROPERTY(bool lastRow READ lastRow WRITE setLastRow NOTIFY rowStateChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY rowStateChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY rowStateChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY rowStateChanged)
    Q_PROPERTY(bool showsCaret READ showsCaret WRITE setShowsCaret NOTIFY rowStateChanged)

    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY rowDataChanged)
    Q_PROPERTY(QString label READ label NOTIFY textsChanged)
    Q_PROPERTY(QJSValue messageFunction READ messageFunction WRITE setMessageFunction NOTIFY rowDataChanged)
    Q_PROPERTY(QString message READ message NOTIFY textsChanged)

    Q_PROPERTY(QVariantList colorizeValues READ colorizeValues WRITE setColorizeValues NOTIFY textsChanged)
    Q_PROPERTY(double explicitLabelWidth READ explicitLabelWidth WRITE setExplicitLabelWidth NOTIFY geometryChanged)
    /** One function per value column: row data -> HTML text. */
    Q_PROPERTY(QJSValue fieldsLabelFunctions READ fieldsLabelFunctionsValue WRITE setFieldsLabelFunctionsValue NOTIFY
            columnsChanged)
    Q_PROPERTY(QJSValue showDecoratorFunction READ showDecoratorFunctionValue WRITE setShowDecoratorFunctionValue NOTIFY
            textsChanged)

    Q_PROPERTY(int columnCount READ columnCount NOTIFY columnsChanged)
    /** The columns' texts as the label functions gave them. */
    Q_PROPERTY(QStringList fieldTexts READ fieldTexts NOTIFY textsChanged)
    /** Per column: "red", "green" or "black", the style class of its colour. */
    Q_PROPERTY(QStringList fieldStyles READ fieldStyles NOTIFY textsChanged)
    Q_PROPERTY(QVariantList fieldYs READ fieldYs NOTIFY textsChanged)
    Q_PROPERTY(QVariantList fieldXs READ fieldXs NOTIFY geometryChanged)
    Q_PROPERTY(double fieldWidth READ fieldWidth NOTIFY geometryChanged)
    Q_PROPERTY(double labelWidth READ labelWidth NOTIFY geometryChanged)
    Q_PROPERTY(bool decoratorVisible READ decoratorVisible NOTIFY textsChanged)

    // Styles of the row (set by the row's style).
    Q_PROPERTY(double paddingTop MEMBER m_paddingTop NOTIFY geometryChanged)
    Q_PROPERTY(double paddingBottom MEMBER m_paddingBottom NOTIFY geometryChanged)
    Q_PROPERTY(double paddingRight MEMBER m_paddingRight NOTIFY geometryChanged)
    Q_PROPERTY(double verticalGap MEMBER m_verticalGap NOTIFY geometryChanged)
    Q_PROPERTY(QString verticalAlign MEMBER m_verticalAlign NOTIFY geometryChanged)
    Q_PROPERTY(QVariant downColor MEMBER m_downColor NOTIFY rowStateChanged)
    Q_PROPERTY(QVariant selectionColor MEMBER m_selectionColor NOTIFY rowStateChanged)
    Q_PROPERTY(QVariant rollOverColor MEMBER m_rollOverColor NOTIFY rowStateChanged)
    Q_PROPERTY(QVariant alternatingItemColors MEMBER m_alternatingItemColors NOTIFY rowStateChanged)
    Q_PROPERTY(QVariant useOpaqueBackground MEMBER m_useOpaqueBackground NOTIFY rowStateChanged)

    Q_PROPERTY(QVariant backgroundColor READ backgroundColor NOTIFY rowStateChanged)
    Q_PROPERTY(bool opaqueBackground READ opaqueBackground NOTIFY rowStateChanged)
    Q_PROPERTY(bool topSeparatorVisible READ topSeparatorVisible NOTIFY rowStateChanged)
    Q_PROPERTY(bool bottomSeparatorVisible READ bottomSeparatorVisible NOTIFY rowStateChanged)
public:
    // Authored pixels at 320 dpi; inset() turns them into item pixels of this screen.
    static constexpr double PADDING_LEFT = 20;
    static constexpr double PADDING_RIGHT = 46;
    static constexpr double TWO_LINE_Y = 8;
    static constexpr double ONE_LINE_Y = 27;

    using LabelFunction = std::function<QString(const QVariant &)>;

    explicit MultiFieldsItemRenderer(QQuickItem *parent = nullptr);
    /** An authored size in item pixels (brenlo::Density). */
    static double inset(double authored);
    double paddingLeftInset() const { return inset(PADDING_LEFT); }
    double paddingRightInset() const { return inset(PADDING_RIGHT); }

    /** width / max(columns, 1). */
    Q_INVOKABLE static double getLabelWidth(double width, int columns);
    /**
     * (width - PADDING_RIGHT - PADDING_LEFT - labelWidth) / columns, the insets in item pixels;
     * labelWidth NaN means getLabelWidth.
     */
    Q_INVOKABLE static double getFieldWidth(
        double width, int columns, double labelWidth = std::numeric_limits<double>::quiet_NaN());
    /** The row's figure is negative: the raw number of its first line is below 0. */
    static bool isNegativeFigure(const QString &html);
    /** Whether an HTML text shows on two lines. */
    static bool hasLineBreak(const QString &html);
    /**
     * The column's HTML as Qt rich text: line feeds become line breaks, and a font's numeric
     * `size` (authored pixels, as the cells write it) becomes a pixel size of this screen; Qt
     * would read it as an HTML size step and draw it at its largest.
     */
    Q_INVOKABLE static QString toRichText(const QString &html);

    QVariant rowData() const { return m_rowData; }
    void setRowData(const QVariant &data);
    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);
    bool lastRow() const { return m_lastRow; }
    void setLastRow(bool last);
    bool pressed() const { return m_pressed; }
    void setPressed(bool v);
    bool selected() const { return m_selected; }
    void setSelected(bool v);
    bool hovered() const { return m_hovered; }
    void setHovered(bool v);
    bool showsCaret() const { return m_caret; }
    void setShowsCaret(bool v);

    QString labelField() const { return m_labelField; }
    void setLabelField(const QString &field);
    QString label() const { return m_label; }
    QJSValue messageFunction() const { return m_messageFunction; }
    void setMessageFunction(const QJSValue &fn);
    QString message() const { return m_message; }

    QVariantList colorizeValues() const { return m_colorizeValues; }
    void setColorizeValues(const QVariantList &flags);
    double explicitLabelWidth() const { return m_explicitLabelWidth; }
    void setExplicitLabelWidth(double width);

    /** C++ rows set their columns here, before the row is shown. */
    void setFieldsLabelFunctions(QList<LabelFunction> functions);
    QJSValue fieldsLabelFunctionsValue() const { return m_jsFunctions; }
    void setFieldsLabelFunctionsValue(const QJSValue &functions);
    void setShowDecoratorFunction(std::function<bool(const QVariant &)> fn);
    QJSValue showDecoratorFunctionValue() const { return m_jsDecorator; }
    void setShowDecoratorFunctionValue(const QJSValue &fn);

    int columnCount() const { return int(m_fieldTexts.size()); }
    QStringList fieldTexts() const { return m_fieldTexts; }
    QStringList fieldStyles() const { return m_fieldStyles; }
    QVariantList fieldYs() const;
    QVariantList fieldXs() const;
    double fieldWidth() const;
    double labelWidth() const;
    bool decoratorVisible() const { return m_decoratorVisible; }

    QVariant backgroundColor() const;
    bool opaqueBackground() const;
    bool topSeparatorVisible() const { return m_itemIndex > 0 && !m_selected && !m_pressed; }
    bool bottomSeparatorVisible() const { return !m_lastRow; }

    /** Preferred width: label width (from the width at the last layout) + PADDING_LEFT + paddingRight. */
    Q_INVOKABLE double preferredWidth() const;
    Q_INVOKABLE double preferredHeight(double labelHeight, double messageHeight) const;
    /** The label's top for laid-out label and message heights (0 for a part without text). */
    Q_INVOKABLE double labelTop(double labelHeight, double messageHeight) const;
    Q_INVOKABLE double messageTop(double labelHeight, double messageHeight) const;
    Q_INVOKABLE double decoratorX(double decoratorWidth) const;
    Q_INVOKABLE double decoratorY(double decoratorHeight) const;

    /** Evaluates the columns, the colours and the decorator again. */
    Q_INVOKABLE void commitProperties();

signals:
    void rowDataChanged();
    void rowStateChanged();
    void textsChanged();
    void columnsChanged();
    void geometryChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    /** The label of the row data: its `labelField`. */
    virtual QString rowLabel() const;
    /** The message line: `messageFunction` of the row data. */
    virtual QString rowMessage() const;

private:
    double gap() const;
    QString callColumn(int i, bool *ok) const;

    QVariant m_rowData;
    int m_itemIndex = 0;
    bool m_lastRow = false;
    bool m_pressed = false, m_selected = false, m_hovered = false, m_caret = false;
    QString m_labelField = QStringLiteral("label");
    QString m_label;
    QJSValue m_messageFunction;
    QString m_message;
    QVariantList m_colorizeValues;
    double m_explicitLabelWidth = std::numeric_limits<double>::quiet_NaN();
    QList<LabelFunction> m_functions;
    QJSValue m_jsFunctions;
    std::function<bool(const QVariant &)> m_decorator;
    QJSValue m_jsDecorator;
    QStringList m_fieldTexts;
    QStringList m_fieldStyles;
    bool m_decoratorVisible = true;
    double m_lastLayoutWidth = 0;

    double m_paddingTop = 0, m_paddingBottom = 0, m_paddingRight = 0, m_verticalGap = 0;
    QString m_verticalAlign = QStringLiteral("middle");
    QVariant m_downColor, m_selectionColor, m_rollOverColor, m_alternatingItemColors;
    QVariant m_useOpaqueBackground;
};

} // namespace ledgerwick
