/*
 * Declares the QML item for a row whose texts and badges are worked out once on assignment and
 * afterwards only read. The badges share one integer, and each badge getter tests its own bit. The
 * derived properties share one change signal, so bindings never see a half-updated row.
 */
#pragma once

#include <QCborMap>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * One journal row: the event and its total, the employee, the time and register, the
 * transaction, and the event badges. Rows are reused while the list scrolls, so every new row
 * works out every badge again.
 */
class POSJournalEventsListRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY selectedChanged)
    Q_PROPERTY(QString evtText READ evtText NOTIFY rowChanged)
    Q_PROPERTY(QString employeeText READ employeeText NOTIFY rowChanged)
    Q_PROPERTY(QString pinText READ pinText NOTIFY rowChanged)
    Q_PROPERTY(QString transIdText READ transIdText NOTIFY rowChanged)
    Q_PROPERTY(bool aWarning READ aWarning NOTIFY rowChanged)
    Q_PROPERTY(bool nWarning READ nWarning NOTIFY rowChanged)
    Q_PROPERTY(bool rWarning READ rWarning NOTIFY rowChanged)
    Q_PROPERTY(bool vWarning READ vWarning NOTIFY rowChanged)
    Q_PROPERTY(bool dWarning READ dWarning NOTIFY rowChanged)
    Q_PROPERTY(bool cWarning READ cWarning NOTIFY rowChanged)
    Q_PROPERTY(bool bWarning READ bWarning NOTIFY rowChanged)
public:
    explicit POSJournalEventsListRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_rowData; }
    void setRowData(const QVariant &row);
    bool selected() const { return m_selected; }
    void setSelected(bool v);
    bool pressed() const { return m_pressed; }
    void setPressed(bool v);

    QString evtText() const { return m_evt; }
    QString employeeText() const { return m_employee; }
    QString pinText() const { return m_pin; }
    QString transIdText() const { return m_transId; }
    bool aWarning() const { return m_badges & A; }
    bool nWarning() const { return m_badges & N; }
    bool rWarning() const { return m_badges & R; }
    bool vWarning() const { return m_badges & V; }
    bool dWarning() const { return m_badges & D; }
    bool cWarning() const { return m_badges & C; }
    bool bWarning() const { return m_badges & B; }
    /** The names of the shown badges, in their order ("aWarning" …). */
    Q_INVOKABLE QStringList shownBadges() const;

signals:
    // Sent after all texts and badges of the new row are in place.
    void rowChanged();
    // Serves both selected and pressed, so a handler has to read the two properties to learn which
    // one changed.
    void selectedChanged();

private:
    // Each value is its own power of two so that badges can be combined with |. shownBadges maps
    // bit positions to names, so a new value must be added there at the same position, with its
    // loop bound raised.
    enum Badge { A = 1, N = 2, R = 4, V = 8, D = 16, C = 32, B = 64 };
    // The row as it was handed in, returned unchanged by rowData.
    QVariant m_rowData;
    // The row in map form, kept so that setRowData can compare contents whatever type the row came
    // in.
    QCborMap m_row;
    QString m_evt, m_employee, m_pin, m_transId;
    int m_badges = 0;
    // Tells a row that is empty from one that was never set.
    bool m_assigned = false;
    bool m_selected = false;
    bool m_pressed = false;
};

} // namespace ledgerwick
