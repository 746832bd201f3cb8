#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * One pie of a report, worked out in full: each wedge's size, share, label, data tip (HTML, the
 * name escaped), colour and legend texts, which wedge is pulled out and which one is touched. The
 * chart only draws what it gives.
 */
class PieReportModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the pie reports")
    /** Per wedge: {name, value, color, label, tip, exploded}. */
    Q_PROPERTY(QVariantList slices READ slices NOTIFY slicesChanged)
    Q_PROPERTY(int count READ count NOTIFY slicesChanged)
    /** While true every wedge shows its tip (the legend is being built). */
    Q_PROPERTY(bool showAllDataTips READ showAllDataTips NOTIFY dataTipsChanged)
    /** The wedge whose tip shows; -1 for none. */
    Q_PROPERTY(int touchedIndex READ touchedIndex NOTIFY touchedChanged)
    Q_PROPERTY(QString touchedTip READ touchedTip NOTIFY touchedChanged)
    Q_PROPERTY(int explodedIndex READ explodedIndex NOTIFY slicesChanged)
public:
    /** What the pie shows; it decides the labels, tips and legend texts. */
    enum class Kind { Profits, Losses, Inventory, SalesByTag };
    Q_ENUM(Kind)

    /** Wedges at or above this share carry their percentage. */
    static constexpr double LabelShare = 2.5;
    /** A pulled-out wedge moves out by this part of the radius. */
    static constexpr double ExplodeFactor = 0.1;

    struct Wedge
    {
        QString name;
        /** The size: an amount, never negative. */
        double amount = 0;
        /** The back office's own percentage (inventory). */
        double percent = 0;
        /** The record the wedge stands for. */
        QVariant item;
    };

    struct LegendRow
    {
        QColor color;
        QString labelString;
        QString valueString;
        QString valueString1;
        int wedge = -1;
    };

    explicit PieReportModel(Kind kind, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    /** New data: tips all on until the legend is built; nothing pulled out or touched. */
    void setWedges(QList<Wedge> wedges);
    const QList<Wedge> &wedges() const { return m_wedges; }
    /** Orders by amount, largest first, on every later setWedges (equal amounts keep their order). */
    void setSortByAmount(bool on) { m_sort = on; }

    int count() const { return int(m_wedges.size()); }
    /** The wedge's percentage of the pie, 0 to 100 (0 for an empty pie). */
    double share(int index) const;
    QColor color(int index) const;
    /** The percentage label, or empty. */
    QString wedgeLabel(int index) const;
    QString tip(int index) const;
    LegendRow legendRow(int index) const;
    QList<LegendRow> legendRows() const;

    QVariantList slices() const;
    bool showAllDataTips() const { return m_allTips; }
    void setShowAllDataTips(bool on);
    int touchedIndex() const { return m_touched; }
    QString touchedTip() const { return m_touched >= 0 ? tip(m_touched) : QString(); }
    int explodedIndex() const { return m_exploded; }
    bool explodesOnTap() const { return m_kind == Kind::Profits || m_kind == Kind::SalesByTag; }

    /** A tap on a wedge: its tip shows, and where the pie pulls wedges out, only it is out. */
    Q_INVOKABLE void touch(int index);
    /** Tips off and nothing touched. */
    Q_INVOKABLE void dataTipsOff();

    /** The colour of the n-th wedge of any pie. */
    static QColor paletteColor(int index);

signals:
    void slicesChanged();
    void dataTipsChanged();
    void touchedChanged();

private:
    Kind m_kind;
    QList<Wedge> m_wedges;
    double m_total = 0;
    bool m_sort = false;
    bool m_allTips = false;
    int m_touched = -1;
    int m_exploded = -1;
};

} // namespace ledgerwick
