#pragma once

#include "platform/context/MessageBus.h"

#include <QString>
#include <QVariant>

namespace ledgerwick {

/** Asks the shell for an overlay card: `type` is the card id, `data` what it is to show. */
class CardNavigationEvent final : public platform::Message
{
public:
    static inline const QString NAVIGATE_DOCFLOW_DOCUMENT = QStringLiteral("docflow_document");
    static inline const QString NAVIGATE_SHIFT_REPORT = QStringLiteral("shift_report_document");
    static inline const QString NAVIGATE_INVOICE = QStringLiteral("invoice_document");
    static inline const QString NAVIGATE_INVOICE_ITEM_EDIT = QStringLiteral("invoice_item_document");
    static inline const QString KRV_POS_JOURNAL_EVENT = QStringLiteral("krv_pos_journal_event");
    static inline const QString KRV_POS_JOURNAL_FILTERS_REQUEST = QStringLiteral("krv_pos_journal_filters_request");
    static inline const QString PERMISSION_REQUEST = QStringLiteral("permission_request");

    explicit CardNavigationEvent(QString type, QVariant data = {}) : type(std::move(type)), data(std::move(data)) { }
    QString selector() const override { return type; }

    QString type;
    /** For "invoice_item_document" a map (or record) with `item` and `invoice`; "permission_request" a list of texts.
     */
    QVariant data;
};

} // namespace ledgerwick
