#pragma once

#include "DailyEntryView.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class Ledgerwickservice;
class Model;

/**
 * The day's store sales of one shift in five groups of sales, refunds and net sales, shown as
 * the back office sends them. Nothing is sent back or kept. Only the latest load's reply is
 * applied; a reply that chooses a first shift other than "1" loads it at once.
 */
class StoreSalesDataEntryView : public DailyEntryView
{
    Q_OBJECT
    QML_ELEMENT
    /** The fifteen figures of each layout, group by group (sales, refunds, net sales). */
    Q_PROPERTY(QStringList phoneFigures READ phoneFigures NOTIFY figuresChanged)
    Q_PROPERTY(QStringList tabletFigures READ tabletFigures NOTIFY figuresChanged)
public:
    static constexpr int FigureCount = 15;

    explicit StoreSalesDataEntryView(QQuickItem *parent = nullptr);
    ~StoreSalesDataEntryView() override;

    QString statusText() const override;
    QStringList phoneFigures() const { return m_phone; }
    QStringList tabletFigures() const { return m_tablet; }
    QStringList figures() const { return isPhone() ? m_phone : m_tablet; }

    /** The group members of the reply, in the order of the figures. */
    static QStringList groups();
    /**
     * The figures a reply gives over `shown`: as they come (a number as its decimal text, null or
     * missing as nothing), group by group until the first group that is missing. False when the
     * body is no JSON object or a group is missing.
     */
    static bool readFigures(const QByteArray &body, QStringList *shown, QStringList *shifts);

    void setServices(Model *model, Ledgerwickservice *legacy, platform::MessageBus *bus, platform::IDialogs *dialogs);
    void wired(platform::Context &context) override;

    Q_INVOKABLE void loadData() override;

signals:
    void figuresChanged();

private:
    void replied(int load, const QString &locationId, const QByteArray &body);

    QPointer<Ledgerwickservice> m_legacy;
    QStringList m_phone, m_tablet;
};

} // namespace ledgerwick
