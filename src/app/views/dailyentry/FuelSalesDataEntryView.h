#pragma once

#include "DailyEntryView.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class IService;
}
namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class FuelSalesEntryModel;
class Ledgerwickservice;
class Model;

/**
 * The day's fuel sales of one shift: every product's figures, edited field by field and posted
 * in one body. Only the reply of the latest load is applied; a reply that chooses the first
 * shift loads it at once. A save goes for the location, date and shift the rows were loaded for,
 * and only while those are still the selection.
 */
class FuelSalesDataEntryView : public DailyEntryView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::FuelSalesEntryModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool saveShown READ saveShown NOTIFY saveShownChanged)
public:
    explicit FuelSalesDataEntryView(QQuickItem *parent = nullptr);
    ~FuelSalesDataEntryView() override;

    QString statusText() const override;
    FuelSalesEntryModel *rows() const { return m_rows; }
    bool saveShown() const { return m_saveShown; }

    void setServices(Model *model, Ledgerwickservice *legacy, brenlo::IService *service, platform::MessageBus *bus,
        platform::IDialogs *dialogs);
    void wired(platform::Context &context) override;

    Q_INVOKABLE void loadData() override;
    /** A field's committed text (its focus-out with typed text). */
    Q_INVOKABLE void commit(int row, int field, const QString &text);
    /** Save: typed texts still in fields are committed first. */
    Q_INVOKABLE void save();

signals:
    void saveShownChanged();

private:
    void replied(int load, const QString &locationId, const QString &shift, const QByteArray &body);
    void commitTypedFields(QQuickItem *item);
    void setSaveShown(bool shown);

    QPointer<Ledgerwickservice> m_legacy;
    brenlo::IService *m_service = nullptr;
    FuelSalesEntryModel *m_rows;
    bool m_saveShown = false;
};

} // namespace ledgerwick
