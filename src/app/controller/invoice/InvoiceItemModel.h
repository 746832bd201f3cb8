#pragma once

#include "app/valueObjects/InvoiceItemVO.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * One invoice line as the screens hold it: its values and the vendor's offers for its UPC. Every
 * property change of the current record is raised again by the model, so a row bound to the model
 * follows edits of the record, and of a replacement record once it is set.
 */
class InvoiceItemModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::InvoiceItemVO *itemVO READ itemVO WRITE setItemVO NOTIFY itemVOChanged)
    Q_PROPERTY(QVariantList vins READ vins WRITE setVins NOTIFY vinsChanged)
public:
    Q_INVOKABLE explicit InvoiceItemModel(QObject *parent = nullptr);

    InvoiceItemVO *itemVO() const { return m_itemVO; }
    /** The same record again does nothing; the model takes no ownership of a record it did not make. */
    void setItemVO(InvoiceItemVO *record);
    /** InvoiceItemVinVO records. */
    QVariantList vins() const { return m_vins; }
    void setVins(const QVariantList &vins);

signals:
    void itemVOChanged();
    void vinsChanged();
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

private:
    QPointer<InvoiceItemVO> m_itemVO;
    QMetaObject::Connection m_forward;
    QVariantList m_vins;
};

} // namespace ledgerwick
