#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The badge of a drawer row or title: shown only for a count that reads as a number above 0. */
struct DrawerBadge
{
    static bool shows(const QVariant &count);
    static QString text(const QVariant &count);
};

/**
 * One option row of the drawer, 80 authored pixels high: glyph, picture, name, tip and count
 * badge, all taken afresh from each entry it gets (a reused row keeps nothing of the last one).
 */
class NavigationDrawerItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY change)
    Q_PROPERTY(QString nameText READ nameText NOTIFY change)
    Q_PROPERTY(QString iconText READ iconText NOTIFY change)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY change)
    Q_PROPERTY(QString iconImage READ iconImage NOTIFY change)
    Q_PROPERTY(QString tipText READ tipText NOTIFY change)
    Q_PROPERTY(bool tipVisible READ tipVisible NOTIFY change)
    Q_PROPERTY(QString countText READ countText NOTIFY change)
    Q_PROPERTY(bool countVisible READ countVisible NOTIFY change)
public:
    static constexpr double HEIGHT = 80;

    explicit NavigationDrawerItemRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_data; }
    void setRowData(const QVariant &data);
    QString nameText() const { return m_name; }
    QString iconText() const { return m_icon; }
    QColor iconColor() const { return m_color; }
    QString iconImage() const { return m_image; }
    QString tipText() const { return m_tip; }
    bool tipVisible() const { return m_tipVisible; }
    QString countText() const { return m_count; }
    bool countVisible() const { return m_countVisible; }

signals:
    void change();

private:
    QVariant m_data;
    QString m_name, m_icon, m_image, m_tip, m_count;
    QColor m_color;
    bool m_tipVisible = false;
    bool m_countVisible = false;
};

/** A group title of the drawer: a rule, the upper-case name (no room without one) and a count badge. */
class GroupTitleRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY change)
    Q_PROPERTY(QString nameText READ nameText NOTIFY change)
    Q_PROPERTY(bool nameVisible READ nameVisible NOTIFY change)
    Q_PROPERTY(QString countText READ countText NOTIFY change)
    Q_PROPERTY(bool countVisible READ countVisible NOTIFY change)
public:
    explicit GroupTitleRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_data; }
    void setRowData(const QVariant &data);
    QString nameText() const { return m_name; }
    bool nameVisible() const { return m_nameVisible; }
    QString countText() const { return m_count; }
    bool countVisible() const { return m_countVisible; }

signals:
    void change();

private:
    QVariant m_data;
    QString m_name, m_count;
    bool m_nameVisible = false;
    bool m_countVisible = false;
};

} // namespace ledgerwick
