#pragma once

#include <QCborMap>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * One item line of a journal event: the description with its alert badges (struck through when
 * cancelled), quantity, each text with its discounts, the amount, and the show-item control.
 * It works out `bWarning` (an ordering-product order) and hands the line on with it.
 */
class JournalEventLineRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY selectedChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY rowChanged)
    Q_PROPERTY(QString qtyText READ qtyText NOTIFY rowChanged)
    Q_PROPERTY(QString eachText READ eachText NOTIFY rowChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY rowChanged)
    Q_PROPERTY(bool lineThrough READ lineThrough NOTIFY rowChanged)
    Q_PROPERTY(bool showItemVisible READ showItemVisible NOTIFY rowChanged)
    Q_PROPERTY(bool aWarning READ aWarning NOTIFY rowChanged)
    Q_PROPERTY(bool nWarning READ nWarning NOTIFY rowChanged)
    Q_PROPERTY(bool rWarning READ rWarning NOTIFY rowChanged)
    Q_PROPERTY(bool vWarning READ vWarning NOTIFY rowChanged)
    Q_PROPERTY(bool dWarning READ dWarning NOTIFY rowChanged)
    Q_PROPERTY(bool cWarning READ cWarning NOTIFY rowChanged)
    Q_PROPERTY(bool bWarning READ bWarning NOTIFY rowChanged)
public:
    explicit JournalEventLineRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_rowData; }
    void setRowData(const QVariant &row);
    bool selected() const { return m_selected; }
    void setSelected(bool v);
    bool pressed() const { return m_pressed; }
    void setPressed(bool v);

    /** The line as shown, with its `bWarning`. */
    QCborMap line() const { return m_line; }
    QString descriptionText() const { return m_description; }
    QString qtyText() const { return m_qty; }
    QString eachText() const { return m_each; }
    QString totalText() const { return m_total; }
    bool lineThrough() const { return m_badges & C; }
    bool showItemVisible() const { return m_showItem; }
    bool aWarning() const { return m_badges & A; }
    bool nWarning() const { return m_badges & N; }
    bool rWarning() const { return m_badges & R; }
    bool vWarning() const { return m_badges & V; }
    bool dWarning() const { return m_badges & D; }
    bool cWarning() const { return m_badges & C; }
    bool bWarning() const { return m_badges & B; }
    /** The names of the shown badges, in their order ("aWarning" …). */
    Q_INVOKABLE QStringList shownBadges() const;
    /** The tap's toast text: one line per alert and the order, without the last line feed. */
    Q_INVOKABLE QString tapMessage() const;
    /** The line with its `bWarning`, for the card's handler. */
    Q_INVOKABLE QVariant lineData() const { return QVariant::fromValue(m_line); }

    /** Whether a line's description names an ordering-product order. */
    static bool isOrderLine(const QCborMap &line);

signals:
    void rowChanged();
    void selectedChanged();

private:
    enum Badge { A = 1, N = 2, R = 4, V = 8, D = 16, C = 32, B = 64 };
    QVariant m_rowData;
    QCborMap m_line;
    QString m_description, m_qty, m_each, m_total;
    int m_badges = 0;
    bool m_showItem = false;
    bool m_selected = false;
    bool m_pressed = false;
};

} // namespace ledgerwick
