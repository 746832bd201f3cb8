#pragma once

#include "app/components/MultiFieldsItemRenderer.h"

#include <QPointer>

namespace ledgerwick {

class DataStatus;
class LocationsListCard;

/**
 * A row of the locations card: the location's name, its dates line (or the loading text while its
 * figures load), the card's metric and comparison columns and the cycle-count decorator. The row
 * follows its location's data state, so it redraws when the figures arrive.
 */
class LocationsListRenderer : public MultiFieldsItemRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::LocationsListCard *card READ card WRITE setCard NOTIFY cardChanged)
    /** "Updating…" for dirty figures, else "Loading…". */
    Q_PROPERTY(QString loadingText READ loadingText NOTIFY textsChanged)
    /** The figures are on their way: the loading text shows instead of the dates line. */
    Q_PROPERTY(bool loading READ loading NOTIFY textsChanged)
    /** The row is a tag header. */
    Q_PROPERTY(bool header READ header NOTIFY textsChanged)
public:
    explicit LocationsListRenderer(QQuickItem *parent = nullptr);

    LocationsListCard *card() const { return m_card; }
    void setCard(LocationsListCard *card);
    QString loadingText() const;
    bool loading() const;
    bool header() const;

signals:
    void cardChanged();

protected:
    QString rowLabel() const override;
    QString rowMessage() const override;

private:
    void followRow();

    QPointer<LocationsListCard> m_card;
    QPointer<DataStatus> m_status;
    QMetaObject::Connection m_statusConnection;
    QMetaObject::Connection m_revisionConnection;
    QMetaObject::Connection m_countsConnection;
};

} // namespace ledgerwick
