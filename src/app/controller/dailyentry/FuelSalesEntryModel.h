#pragma once

#include <QAbstractListModel>
#include <QCborMap>
#include <QCborValue>
#include <QDate>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace ledgerwick {

/** One fuel product's figures of a day's fuel sales, as the entry rows show and edit them. */
struct FuelSalesRecord
{
    static constexpr int FieldCount = 6;
    QString fuelproductid;
    QString name;
    QString type;
    /** `volume`, `retail`, `amount`, `ssvolume`, `ssamount`, `adjustment`: the reply's value until committed. */
    std::array<QCborValue, FieldCount> values;
    std::array<QString, FieldCount> shown;
    std::array<bool, FieldCount> invalid {};
};

/** A readable fuel sales reply. */
struct FuelSalesReply
{
    QDate date;
    QStringList shifts;
    QList<FuelSalesRecord> records;
};

/**
 * The rows of the fuel sales entry: each product's figures, their shown texts, the edit steps of a
 * committed field and the save body. The rows remember the location, date and shift they were
 * loaded for; a save goes only for those.
 */
class FuelSalesEntryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Field { Volume, Retail, Amount, SsVolume, SsAmount, Adjustment };
    enum Role { NameRole = Qt::UserRole + 1, TypeRole, ShownRole, InvalidRole, IdRole };
    Q_ENUM(Field)

    explicit FuelSalesEntryModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /** The reply body; none when it is no JSON object or lacks `date`, `shifts` or the products. */
    static std::optional<FuelSalesReply> read(const QByteArray &body);
    /** A figure as the save body writes it: texts unchanged, numbers in shortest plain decimals, null as "". */
    static QString figureText(const QCborValue &value);
    /** A committed text: "," removed, read as a finite plain number; none when it is no number. */
    static std::optional<double> readNumber(const QString &text);
    static QString fieldName(int field);

    void setRows(
        const QList<FuelSalesRecord> &records, const QString &locationId, const QDate &date, const QString &shift);
    const QList<FuelSalesRecord> &records() const { return m_records; }
    QString locationId() const { return m_locationId; }
    QDate date() const { return m_date; }
    QString shift() const { return m_shift; }

    /**
     * A field's committed text: the figure takes its number (a text that is no number marks the
     * field and changes nothing), then the amount becomes volume × retail to the cent when both
     * read as numbers.
     */
    Q_INVOKABLE void commit(int row, int field, const QString &text);
    bool hasInvalid() const;
    /** {fuelsales: {"1": {<id>: {volume, retail, amount, ssvolume, ssamount}}}} of every row. */
    QCborMap saveBody() const;

signals:
    void countChanged();
    /** A row's figures were edited. */
    void edited(int row);

private:
    QList<FuelSalesRecord> m_records;
    QString m_locationId;
    QDate m_date;
    QString m_shift;
};

} // namespace ledgerwick
