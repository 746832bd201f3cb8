/*
 * Holds the name, value, background and label items of a summary line, and works out its insets
 * and fill for bindings to read. Text and background setters store a value and signal only when it
 * differs, so a binding that writes back the same value stops there. The insets are not stored:
 * they are asked of MultiFieldsItemRenderer on each read, and the constructor forwards density
 * changes as insetsChanged so that bindings read them again.
 */
#pragma once

#include "MultiFieldsItemRenderer.h"

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** A full-width summary line: a name at the left and two values; its labels are the look's parts. */
class NameValueRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nameString READ nameString WRITE setNameString NOTIFY nameStringChanged)
    Q_PROPERTY(QString valueString READ valueString WRITE setValueString NOTIFY valueStringChanged)
    Q_PROPERTY(uint backGroundColor READ backGroundColor WRITE setBackGroundColor NOTIFY backgroundChanged)
    /** A whole number: 0 transparent (the default), 1 opaque. */
    Q_PROPERTY(uint backgroundAlpha READ backgroundAlpha WRITE setBackgroundAlpha NOTIFY backgroundChanged)
    Q_PROPERTY(QColor backgroundFill READ backgroundFill NOTIFY backgroundChanged)
    /** The report row's insets, so that the values line up with a list of such rows. */
    Q_PROPERTY(double paddingLeft READ paddingLeft NOTIFY insetsChanged)
    Q_PROPERTY(double paddingRight READ paddingRight NOTIFY insetsChanged)
    Q_PROPERTY(QQuickItem *nameLabel READ nameLabel WRITE setNameLabel NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *label1 READ label1 WRITE setLabel1 NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *label2 READ label2 WRITE setLabel2 NOTIFY partsChanged)
public:
    explicit NameValueRenderer(QQuickItem *parent = nullptr);

    double paddingLeft() const { return MultiFieldsItemRenderer::inset(MultiFieldsItemRenderer::PADDING_LEFT); }
    double paddingRight() const { return MultiFieldsItemRenderer::inset(MultiFieldsItemRenderer::PADDING_RIGHT); }
    QString nameString() const { return m_name; }
    void setNameString(const QString &s)
    {
        if (s == m_name)
            return;
        m_name = s;
        emit nameStringChanged();
    }
    QString valueString() const { return m_value; }
    void setValueString(const QString &s)
    {
        if (s == m_value)
            return;
        m_value = s;
        emit valueStringChanged();
    }
    uint backGroundColor() const { return m_colour; }
    // Colour and alpha share backgroundChanged because backgroundFill is derived from both; a
    // change of either must make bindings read the fill again.
    void setBackGroundColor(uint c)
    {
        if (c == m_colour)
            return;
        m_colour = c;
        emit backgroundChanged();
    }
    uint backgroundAlpha() const { return m_alpha; }
    void setBackgroundAlpha(uint a)
    {
        if (a == m_alpha)
            return;
        m_alpha = a;
        emit backgroundChanged();
    }
    // Joins the colour and the alpha into one fill. The mask keeps the low 24 bits, so bits above
    // the red byte never reach the colour. The alpha is a whole number capped at 1: 0 stays 0.0,
    // while 1 and 5 both give 1.0. With the defaults, 0x333333 and 0, the fill is a fully
    // transparent grey.
    QColor backgroundFill() const
    {
        QColor c = QColor::fromRgb(QRgb(m_colour & 0xFFFFFF));
        c.setAlphaF(std::min(1.0f, float(m_alpha)));
        return c;
    }
    QQuickItem *nameLabel() const { return m_nameLabel; }
    void setNameLabel(QQuickItem *l)
    {
        m_nameLabel = l;
        emit partsChanged();
    }
    QQuickItem *label1() const { return m_label1; }
    void setLabel1(QQuickItem *l)
    {
        m_label1 = l;
        emit partsChanged();
    }
    QQuickItem *label2() const { return m_label2; }
    void setLabel2(QQuickItem *l)
    {
        m_label2 = l;
        emit partsChanged();
    }

signals:
    void nameStringChanged();
    void valueStringChanged();
    void backgroundChanged();
    void partsChanged();
    // Raised by no setter here; it comes from the density connection made in the constructor.
    void insetsChanged();

private:
    QString m_name;
    QString m_value;
    uint m_colour = 0x333333;
    // Zero keeps the background invisible until an alpha is written, even when a colour has been
    // set.
    uint m_alpha = 0;
    QQuickItem *m_nameLabel = nullptr;
    QQuickItem *m_label1 = nullptr;
    QQuickItem *m_label2 = nullptr;
};

} // namespace ledgerwick
