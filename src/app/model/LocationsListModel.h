#pragma once

#include "TagModel.h"
#include "platform/collections/ListCollection.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ledgerwick {

/**
 * The rows of the locations card: the source's locations that have a record, filtered by the
 * search text, sorted by name and, when the chosen tag has sub-tags, grouped under one header row
 * (the sub-tag) per sub-tag. A rebuild merges the new rows into the shown ones without moving any
 * row that stays, so rows keep their identity.
 */
class LocationsListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::ListCollection *sourceLocations READ sourceLocations WRITE setSourceLocations NOTIFY
            sourceLocationsChanged)
    Q_PROPERTY(QString searchString READ searchString WRITE setSearchString NOTIFY searchStringChanged)
    Q_PROPERTY(ledgerwick::TagModel *tag READ tag WRITE setTag NOTIFY tagChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles { ItemRole = Qt::UserRole + 1, IsHeaderRole, LabelRole };

    /** One change of a merge: a removal or an insertion at `index`. */
    struct Step
    {
        enum Kind { Remove, Insert };
        Kind kind;
        int index;
        quintptr key;
        bool operator==(const Step &o) const { return kind == o.kind && index == o.index && key == o.key; }
    };
    /**
     * The steps that merge `next` into `shown` by row identity: rows `next` lacks leave (the last
     * first), rows `shown` lacked go in at their (last) position in `next`, rows that stay never
     * move. Nothing when a position lies beyond the end of the list being built.
     */
    static std::optional<QList<Step>> updateList(const QList<quintptr> &shown, const QList<quintptr> &next);

    explicit LocationsListModel(QObject *parent = nullptr);

    platform::ListCollection *sourceLocations() const { return m_source; }
    void setSourceLocations(platform::ListCollection *source);
    QString searchString() const { return m_searchString; }
    void setSearchString(const QString &text);
    TagModel *tag() const { return m_tag; }
    void setTag(TagModel *tag);

    /** The row at `index`: a `LocationModel`, or a `TagModel` header of a grouped list. */
    Q_INVOKABLE QObject *rowAt(int index) const;
    /** The shown rows in order. */
    QList<QObject *> rows() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceLocationsChanged();
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
    void searchStringChanged();
    void tagChanged();
    void countChanged();
    /** After each rebuild that had a source to show. */
    void change();

private:
    void rebuild();
    void followReady();
    bool merge(const QList<QObject *> &next);

    QPointer<platform::ListCollection> m_source;
    QList<QMetaObject::Connection> m_sourceConnections;
    QList<QMetaObject::Connection> m_readyConnections;
    QString m_searchString;
    QPointer<TagModel> m_tag;
    QList<QPointer<QObject>> m_rows;
};

} // namespace ledgerwick
