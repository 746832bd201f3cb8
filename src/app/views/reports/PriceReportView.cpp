/*
 * Shows the prices of one grade out of a report whose `location` holds the `retails` and `costs`
 * arrays, with the `competitors` beside it. The reader turns down a reply that names no grade; a
 * stored copy is checked only for its type. Both then reach take(), which fills the picker,
 * selects the first grade and calls redraw(). That method derives each text from m_report and
 * m_product, so both must be set before it runs. The way to the price history depends on a
 * registry entry and its right.
 */
#include "PriceReportView.h"

#include "ReportViewRegistry.h"
#include "app/controller/UMController.h"
#include "app/utils/F.h"
#include "app/valueObjects/RecordSupport.h"
#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(
    QStringLiteral("PriceReportView"), QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/PriceReportView.qml")));

const ReportViewRegistry::Entry *historyEntry()
{
    return ReportViewRegistry::findEntry(QStringLiteral("PriceReportView"), QStringLiteral("history"));
}

// A missing member or one of another type gives an empty array, so callers can loop over the
// result without checking it.
QCborArray arrayAt(const QCborValue &v, const char *name)
{
    const QCborValue a = v.toMap().value(QString::fromLatin1(name));
    return a.isArray() ? a.toArray() : QCborArray();
}

} // namespace

PriceReportView::PriceReportView(QQuickItem *parent) : ReportView(QStringLiteral("PriceReportView"), parent)
{
    Q_UNUSED(registered)
}

QCborArray PriceReportView::locationArray(const QCborValue &report, const char *name)
{
    return arrayAt(report.toMap().value(QStringLiteral("location")), name);
}

void PriceReportView::setCurrentProduct(const QString &name)
{
    if (m_product != name) {
        m_product = name;
        emit currentProductChanged();
    }
    redraw();
}

void PriceReportView::redraw()
{
    // Every redraw starts from empty texts, so a grade without a record never shows another grade's.
    m_retail.clear();
    m_cost.clear();
    m_retailDate.clear();
    m_retailTime.clear();
    m_costDate.clear();
    m_costTime.clear();
    F *f = F::getInstance();
    auto fill = [&](const char *array, const char *field, QString &price, QString &date, QString &time) {
        for (const QCborValue &v : locationArray(m_report, array)) {
            const QCborMap r = v.toMap();
            // Records of other grades are skipped without ending the loop, so if a name occurs
            // twice the later record's price and time are shown.
            if (r.value(QStringLiteral("name")).toString() != m_product)
                continue;
            price = f->currency3()->format(r.value(QString::fromLatin1(field)).toVariant());
            const QDateTime d = records::parseDate(r.value(QStringLiteral("date")).toString());
            date = records::formatDate(d, dateFormatter());
            time = records::formatDate(d, timeFormatter());
        }
    };
    fill("retails", "retail", m_retail, m_retailDate, m_retailTime);
    fill("costs", "cost", m_cost, m_costDate, m_costTime);
    emit textsChanged();
    // The competitor rows are copied whole and do not depend on the chosen grade, so picking
    // another grade rebuilds the same rows.
    m_competitors.clear();
    for (const QCborValue &c : arrayAt(m_report, "competitors"))
        m_competitors.append(c.toMap().toVariantMap());
    emit competitorsChanged();
}

bool PriceReportView::forwardEnabled() const
{
    // Without a history entry the button stays disabled, and openPriceHistory() returns false for
    // the same reason.
    const ReportViewRegistry::Entry *e = historyEntry();
    return e && ReportViewRegistry::granted(e->right);
}

bool PriceReportView::openPriceHistory()
{
    const ReportViewRegistry::Entry *e = historyEntry();
    // This view does not push anything itself: the callback passes the name and look on through
    // pushRequested.
    return e && ReportViewRegistry::instance().open(*e, [this](const QString &name, const QUrl &look) {
        emit pushRequested(name, look);
    });
}

void PriceReportView::wired(platform::Context &context)
{
    // The unique connection keeps a second wired() call from doubling the signal.
    if (UMController *um = context.get<UMController>())
        connect(
            um, &UMController::permissionsChange, this, &PriceReportView::forwardEnabledChanged, Qt::UniqueConnection);
    ReportView::wired(context);
    // The right may differ under the new context without permissionsChange being sent, so bindings
    // are told to read it again.
    emit forwardEnabledChanged();
}

ReportView::Reader PriceReportView::reader() const
{
    return [](const ResultEvent &event) {
        QString error;
        const QCborValue json = brenlo::Json::parse(event.text.toUtf8(), &error);
        if (!error.isEmpty()) {
            ReportReply failed;
            failed.kind = ReportReply::Kind::Failed; // no JSON: handled as a fault
            return failed;
        }
        // Without a named first retail row there is no grade to show: nothing is stored.
        const QCborArray retails = locationArray(json, "retails");
        // Only the first row is checked, because take() selects that one: a reply whose first
        // retail row has an empty name is turned down even if the second has one.
        if (retails.isEmpty() || retails.first().toMap().value(QStringLiteral("name")).toString().isEmpty())
            return ReportReply();
        return ReportReply::accepted(QVariant::fromValue(json));
    };
}

void PriceReportView::take(const QCborValue &report)
{
    m_report = report;
    m_items.clear();
    for (const QCborValue &r : locationArray(report, "retails"))
        m_items.append(r.toMap().toVariantMap());
    emit itemsChanged();
    const QString first
        = m_items.isEmpty() ? QString() : m_items.first().toMap().value(QStringLiteral("name")).toString();
    // With no retail rows the former choice stays, unlike in clearReport(), which empties it.
    if (!m_items.isEmpty() && m_product != first) {
        m_product = first;
        emit currentProductChanged();
    }
    redraw();
}

bool PriceReportView::takeStored(const QVariant &data)
{
    if (data.metaType() == QMetaType::fromType<QCborMap>()) {
        take(data.value<QCborMap>());
        return true;
    }
    // A CBOR value that is not a map is refused here, before take() could replace what is shown.
    if (data.metaType() != QMetaType::fromType<QCborValue>() || !data.value<QCborValue>().isMap())
        return false;
    take(data.value<QCborValue>());
    return true;
}

void PriceReportView::takeReply(const ReportReply &reply)
{
    take(reply.data.value<QCborValue>());
}

void PriceReportView::clearReport()
{
    // The report and the choice are emptied before redraw(), which then finds no records and
    // leaves all texts and competitor rows blank.
    m_report = QCborValue();
    m_items.clear();
    emit itemsChanged();
    if (!m_product.isEmpty()) {
        m_product.clear();
        emit currentProductChanged();
    }
    redraw();
}

void PriceReportView::beforeLoad()
{
    // The report held goes; what is on screen stays until the stored copy or the reply.
    m_report = QCborValue();
}

} // namespace ledgerwick
