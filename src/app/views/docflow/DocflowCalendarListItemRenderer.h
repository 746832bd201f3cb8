#pragma once

#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * A day of the document-flow calendar: its date, the pending, bad and processed counts (each shown
 * only when it is not "0") and, where a new week begins, the week header above it. A reused row
 * sets every part from the entry it is given.
 */
class DocflowCalendarListItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowDataChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY rowDataChanged)
    Q_PROPERTY(QString openCount READ openCount NOTIFY rowDataChanged)
    Q_PROPERTY(QString badCount READ badCount NOTIFY rowDataChanged)
    Q_PROPERTY(QString completedCount READ completedCount NOTIFY rowDataChanged)
    Q_PROPERTY(bool openVisible READ openVisible NOTIFY rowDataChanged)
    Q_PROPERTY(bool badVisible READ badVisible NOTIFY rowDataChanged)
    Q_PROPERTY(bool completedVisible READ completedVisible NOTIFY rowDataChanged)
    Q_PROPERTY(bool weekHeaderVisible READ weekHeaderVisible NOTIFY rowDataChanged)
    Q_PROPERTY(QString weekHeaderText READ weekHeaderText NOTIFY rowDataChanged)
    /** Authored pixels: 92, or 128 with the week header (36) above the content. */
    Q_PROPERTY(int rowHeight READ rowHeight NOTIFY rowDataChanged)
public:
    static constexpr int RowHeight = 92;
    static constexpr int WeekHeaderHeight = 36;

    explicit DocflowCalendarListItemRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_data; }
    void setRowData(const QVariant &data);
    QString dateText() const { return m_dateText; }
    QString openCount() const { return m_open; }
    QString badCount() const { return m_bad; }
    QString completedCount() const { return m_completed; }
    bool openVisible() const { return shows(m_open); }
    bool badVisible() const { return shows(m_bad); }
    bool completedVisible() const { return shows(m_completed); }
    bool weekHeaderVisible() const { return m_week > 0; }
    QString weekHeaderText() const;
    int rowHeight() const { return m_week > 0 ? RowHeight + WeekHeaderHeight : RowHeight; }

signals:
    void rowDataChanged();

private:
    static bool shows(const QString &count) { return !count.isEmpty() && count != QLatin1String("0"); }

    QVariant m_data;
    QString m_dateText, m_open, m_bad, m_completed;
    int m_week = 0;
};

} // namespace ledgerwick
