#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * A row of the shift-number spinner: a transparent background over the whole row (so it all takes
 * presses), the selected row's text in the accent colour, half opacity for a disabled row, and a
 * minimum height by the screen's density class.
 */
class SpinnerListItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    /** 1 for an enabled row, 0.5 for a disabled one; worked out again at each selection change. */
    Q_PROPERTY(double textAlpha READ textAlpha NOTIFY selectedChanged)
    Q_PROPERTY(double minimumRowHeight READ minimumRowHeight CONSTANT)
public:
    explicit SpinnerListItemRenderer(QQuickItem *parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    double textAlpha() const { return m_textAlpha; }
    double minimumRowHeight() const { return minimumHeightFor(m_dpi); }

    /** 640 -> 40, 480 -> 30, 320 -> 20, 240 -> 15, 120 -> 8, any other class -> 10. */
    static double minimumHeightFor(int runtimeDPI);

signals:
    void labelChanged();
    void selectedChanged();

private:
    QString m_label;
    bool m_selected = false;
    double m_textAlpha = 1;
    int m_dpi;
};

} // namespace ledgerwick
