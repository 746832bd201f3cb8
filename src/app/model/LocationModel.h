/*
 * Bundles what is known about one location into a bindable object whose parts are filled
 * independently, so a location can exist before its record does. The load state lives in its own
 * object with its own signals, which lists use to wait for a location. Code that reads the record
 * must allow for null.
 */
#pragma once

#include "DataStatus.h"
#include "app/valueObjects/LocationVO.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** A location as the app holds it: its id, record, load state, account text and tag basket. */
class LocationModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(ledgerwick::LocationVO *locationVO READ locationVO WRITE setLocationVO NOTIFY locationVOChanged)
    Q_PROPERTY(ledgerwick::DataStatus *status READ status CONSTANT)
    Q_PROPERTY(QString accountInfo READ accountInfo WRITE setAccountInfo NOTIFY accountInfoChanged)
    Q_PROPERTY(QVariant shelfTagsBasket READ shelfTagsBasket WRITE setShelfTagsBasket NOTIFY shelfTagsBasketChanged)
    /** The record's description, or the empty text without a record. */
    Q_PROPERTY(QString label READ label NOTIFY locationVOChanged)
public:
    Q_INVOKABLE explicit LocationModel(QObject *parent = nullptr);

    QString id() const { return m_id; }
    void setId(const QString &id);
    LocationVO *locationVO() const { return m_locationVO; }
    // Null is accepted and clears the record; label() is then empty.
    void setLocationVO(LocationVO *vo);
    DataStatus *status() const { return m_status; }
    QString accountInfo() const { return m_accountInfo; }
    void setAccountInfo(const QString &v);
    QVariant shelfTagsBasket() const { return m_shelfTagsBasket; }
    void setShelfTagsBasket(const QVariant &v);
    QString label() const;

signals:
    void idChanged();
    void locationVOChanged();
    void accountInfoChanged();
    void shelfTagsBasketChanged();

private:
    QString m_id;
    // Guarded pointer, not an owning one: it turns null when the record is destroyed elsewhere.
    QPointer<LocationVO> m_locationVO;
    // Made in the constructor and never replaced, so connections to it stay valid across changes
    // of id or record.
    DataStatus *m_status;
    QString m_accountInfo;
    QVariant m_shelfTagsBasket;
};

} // namespace ledgerwick
