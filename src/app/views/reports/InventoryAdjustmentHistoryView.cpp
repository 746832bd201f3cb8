/*
 * Shows inventory adjustments as table rows instead of a chart, with label functions that turn a
 * row into text. Stored copies, replies and clearing all go through show, which swaps the held
 * report and refills one lasting row collection. After a load, the view signals that the headers
 * can be placed.
 */
#include "InventoryAdjustmentHistoryView.h"

#include "ReportTexts.h"
#include "ReportViewRegistry.h"
#include "app/utils/F.h"
#include "app/valueObjects/InventoryAdjustmentVO.h"
#include "platform/ticker/FrameTicker.h"

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(QStringLiteral("InventoryAdjustmentHistoryView"),
    QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/InventoryAdjustmentHistoryView.qml")));

// Gives null when the row holds no adjustment record, which the label functions below turn into
// empty text.
InventoryAdjustmentVO *record(const QVariant &row)
{
    return qobject_cast<InventoryAdjustmentVO *>(row.value<QObject *>());
}

QString number0(double v)
{
    return F::getInstance()->number0()->format(v);
}

} // namespace

InventoryAdjustmentHistoryView::InventoryAdjustmentHistoryView(QQuickItem *parent)
    : ReportView(QStringLiteral("InventoryAdjustmentHistoryView"), parent), m_rows(new platform::ListCollection(this))
{
    Q_UNUSED(registered)
}

// Two lines in one cell: the inventory above the book inventory.
QString InventoryAdjustmentHistoryView::inventoryLabelFunction(const QVariant &row)
{
    const InventoryAdjustmentVO *r = record(row);
    return r ? number0(r->inventory()) + '\n' + number0(r->Book_Inv()) : QString();
}

QString InventoryAdjustmentHistoryView::shortageLabelFunction(const QVariant &row)
{
    const InventoryAdjustmentVO *r = record(row);
    return r ? number0(r->Short_Over()) : QString();
}

QString InventoryAdjustmentHistoryView::messageFunction(const QVariant &row)
{
    const InventoryAdjustmentVO *r = record(row);
    return ReportTexts::text(QStringLiteral("shift_n")) + ' ' + (r ? r->shift() : QString());
}

// The room left between the date header and the right offset, less a gap of 10: a width of 400
// with 100 and 120 leaves 170. The result can be negative in a narrow view.
double InventoryAdjustmentHistoryView::valueHeaderMaxWidth(double rightOffset, double dateHeaderRight) const
{
    return width() - rightOffset - dateHeaderRight - 10;
}

ReportView::Reader InventoryAdjustmentHistoryView::reader() const
{
    return [](const ResultEvent &event) {
        platform::ListCollection *list = replyList(event);
        // A reply without a list is passed on as shown only, with empty data, which takeReply
        // turns into a null report and no rows.
        if (!list)
            return ReportReply::shownOnly(QVariant());
        return ReportReply::accepted(QVariant::fromValue<QObject *>(list));
    };
}

// The row collection stays the same object and only its source changes, so whatever is bound to it
// need not be bound again. The old report is deleted later, not at once, so its records outlast
// the switch to the new source.
void InventoryAdjustmentHistoryView::show(platform::ListCollection *list)
{
    if (m_report && m_report != list && m_report->parent() == this)
        m_report->deleteLater();
    m_report = list;
    if (list)
        list->setParent(this);
    m_rows->setSource(list ? list->source() : QVariantList());
}

bool InventoryAdjustmentHistoryView::takeStored(const QVariant &data)
{
    auto *list = qobject_cast<platform::ListCollection *>(data.value<QObject *>());
    if (!list)
        return false;
    show(list);
    return true;
}

void InventoryAdjustmentHistoryView::takeReply(const ReportReply &reply)
{
    show(qobject_cast<platform::ListCollection *>(reply.data.value<QObject *>()));
}

void InventoryAdjustmentHistoryView::clearReport()
{
    show(nullptr);
}

void InventoryAdjustmentHistoryView::afterLoad()
{
    // Waits one frame before the signal, with the view passed as the callback's context.
    platform::FrameTicker::instance().callAfterFrames(
        1, [this] { emit placeHeaders(); }, this);
}

} // namespace ledgerwick
