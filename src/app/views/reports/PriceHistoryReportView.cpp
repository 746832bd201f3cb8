/*
 * Turns a report, a map from grade name to an array of price changes, into list rows for the
 * chosen grade and one chart series per grade. Stored copies and replies both pass through take(),
 * which holds the report, lists the grades, picks the first and refills the list. The chart is
 * built apart from that by buildChart(), since it does not depend on the choice. Work put off
 * through FrameTicker reads m_report when it runs, so it uses the report held by then and not the
 * one held when it was queued.
 */
#include "PriceHistoryReportView.h"

#include "ReportViewRegistry.h"
#include "app/utils/F.h"
#include "app/utils/GetProductColor.h"
#include "app/utils/MaterialIcon.h"
#include "app/valueObjects/RecordSupport.h"
#include "brenlo/json/Json.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QColor>

#include <cmath>

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(QStringLiteral("PriceHistoryReportView"),
    QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/PriceHistoryReportView.qml")));

QVariant field(const QVariant &row, const char *name)
{
    return row.toMap().value(QString::fromLatin1(name));
}

QDateTime rowDate(const QVariant &row)
{
    return records::parseDate(field(row, "date").toString());
}

} // namespace

PriceHistoryReportView::PriceHistoryReportView(QQuickItem *parent)
    : ReportView(QStringLiteral("PriceHistoryReportView"), parent), m_list(new platform::ListCollection(this))
{
    Q_UNUSED(registered)
}

// The list is refilled even when the name is unchanged. A name that is not in the report leaves
// the list empty.
void PriceHistoryReportView::setCurrentProduct(const QString &name)
{
    if (m_product != name) {
        m_product = name;
        emit currentProductChanged();
    }
    redrawList(); // the chart always holds every grade
}

QString PriceHistoryReportView::swithButton() const
{
    return m_chartShown ? materialicon::VIEW_LIST : materialicon::CHART_AREASPLINE_VARIANT;
}

// The measuring waits a frame after displayChanged, so the look has switched displays before
// measured() is emitted.
void PriceHistoryReportView::toggleDisplay()
{
    m_chartShown = !m_chartShown;
    emit displayChanged();
    platform::FrameTicker::instance().callAfterFrames(
        1, [this] { measureChart(); }, this);
}

QStringList PriceHistoryReportView::gradesOf(const QCborValue &report)
{
    QStringList out;
    const QCborMap m = report.toMap();
    // Prepending reverses the member order: a report with the members A, B, C gives C, B, A, so
    // take() picks C.
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        out.prepend(it.key().toString());
    return out;
}

QString PriceHistoryReportView::tipFor(const QString &grade, double msecs, double retail)
{
    const QDateTime d = QDateTime::fromMSecsSinceEpoch(qint64(msecs));
    // The grade is escaped because the tip is rich text. Passing all four texts to one arg() call
    // also keeps a percent sign in the grade from being taken for a placeholder.
    return QStringLiteral("<b>%1</b><br>%2 %3<br>%4")
        .arg(grade.toHtmlEscaped(), records::formatDate(d, timeFormatter()), records::formatDate(d, dateFormatter()),
            F::getInstance()->currency3()->format(retail));
}

QString PriceHistoryReportView::retailLabelFunction(const QVariant &row)
{
    return F::getInstance()->currency3()->format(field(row, "retail"));
}

QString PriceHistoryReportView::changeLabelFunction(const QVariant &row)
{
    const QVariant change = field(row, "priceChange");
    const QString text = F::getInstance()->currency3()->format(change);
    // The sign is read from the raw field, not from the formatted text. A zero or a value that is
    // not a number fails both tests below and stays uncoloured.
    const double v = records::toNumber(change.toString());
    if (v > 0)
        return QStringLiteral("<font color=\"#bcd85f\">%1</font>").arg(text);
    if (v < 0)
        return QStringLiteral("<font color=\"#ff7f74\">%1</font>").arg(text);
    return text;
}

QString PriceHistoryReportView::dateLabelFunction(const QVariant &row)
{
    // The names cross over here: timeFormatter() holds the date pattern MM/dd/yyyy and
    // dateFormatter() the time pattern h:mm a. Swapping the call would put the time in the date's
    // place.
    return records::formatDate(rowDate(row), timeFormatter());
}

QString PriceHistoryReportView::timeLabelFunction(const QVariant &row)
{
    return records::formatDate(rowDate(row), dateFormatter());
}

void PriceHistoryReportView::redrawList()
{
    QVariantList rows;
    if (!m_report.isUndefined() && !m_product.isEmpty())
        for (const QCborValue &r : m_report.toMap().value(m_product).toArray()) {
            QVariantMap row = r.toMap().toVariantMap();
            // The row renderer uses `dateLabel` as its label field, so the text has to be in the
            // row itself.
            row.insert(QStringLiteral("dateLabel"), dateLabelFunction(row));
            rows.append(row);
        }
    m_list->setSource(rows);
}

void PriceHistoryReportView::buildChart()
{
    // Series are appended in member order, the reverse of m_items, so an index into one does not
    // fit the other.
    m_chartSeries.clear();
    const QCborMap m = m_report.toMap();
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        const QString name = it.key().toString();
        QVariantList points;
        for (const QCborValue &r : it.value().toArray()) {
            const QCborMap row = r.toMap();
            const QDateTime d = records::parseDate(row.value(QStringLiteral("date")).toString());
            const double retail = records::toNumber(row.value(QStringLiteral("retail")).toVariant().toString());
            if (!d.isValid() || std::isnan(retail))
                continue; // a row without a date or price has no place on the line
            points.append(
                QVariantMap {{QStringLiteral("x"), double(d.toMSecsSinceEpoch())}, {QStringLiteral("y"), retail}});
        }
        // The mask keeps the red, green and blue bytes: 0xFF336699 becomes 0x336699, and name()
        // gives #336699.
        const QColor colour = QColor::fromRgb(GetProductColor::GetProductColorByName(name) & 0xFFFFFF);
        m_chartSeries.append(QVariantMap {{QStringLiteral("name"), name}, {QStringLiteral("color"), colour.name()},
            {QStringLiteral("points"), points}});
    }
    emit chartSeriesChanged();
}

void PriceHistoryReportView::measureChart()
{
    // Only the first measuring builds the series. Later ones just raise the count and emit
    // measured(), so new data needs its own buildChart() call.
    if (!m_everMeasured) {
        m_everMeasured = true;
        buildChart();
    }
    ++m_measures;
    emit measured();
}

ReportView::Reader PriceHistoryReportView::reader() const
{
    return [](const ResultEvent &event) {
        QString error;
        const QCborValue json = brenlo::Json::parse(event.text.toUtf8(), &error);
        if (!error.isEmpty()) {
            ReportReply failed;
            failed.kind = ReportReply::Kind::Failed; // no JSON: handled as a fault
            return failed;
        }
        return ReportReply::accepted(QVariant::fromValue(json));
    };
}

void PriceHistoryReportView::take(const QCborValue &report)
{
    m_report = report;
    // The grades are replaced before the choice, so a handler of currentProductChanged already
    // sees the new list. The choice goes back to the first grade with each report, or to an empty
    // name when there is none.
    m_items = gradesOf(report);
    emit itemsChanged();
    const QString first = m_items.value(0);
    if (m_product != first) {
        m_product = first;
        emit currentProductChanged();
    }
    redrawList();
}

bool PriceHistoryReportView::takeStored(const QVariant &data)
{
    QCborValue v;
    // A stored copy may be held as a map or as a general CBOR value. Any other type is refused
    // before the view's state is touched.
    if (data.metaType() == QMetaType::fromType<QCborMap>())
        v = data.value<QCborMap>();
    else if (data.metaType() == QMetaType::fromType<QCborValue>())
        v = data.value<QCborValue>();
    else
        return false;
    take(v);
    buildChart();
    platform::FrameTicker::instance().callAfterFrames(
        1, [this] { measureChart(); }, this);
    return true;
}

void PriceHistoryReportView::takeReply(const ReportReply &reply)
{
    take(reply.data.value<QCborValue>());
    // Built on the next frame from the report held then.
    platform::FrameTicker::instance().callAfterFrames(
        1, [this] { buildChart(); }, this);
}

void PriceHistoryReportView::clearReport()
{
    // The undefined value leaves no grades, so take() also empties the choice and the list, and
    // buildChart() drops the series at once instead of a frame later.
    m_report = QCborValue();
    take(QCborValue());
    buildChart();
}

void PriceHistoryReportView::beforeLoad()
{
    // Only the report goes; the grades, rows and series stay on screen until new data comes. A
    // redrawList() in between finds no report and empties the list.
    m_report = QCborValue();
}

void PriceHistoryReportView::leaveSteps()
{
    if (m_dataTips) {
        m_dataTips = false;
        emit dataTipsEnabledChanged();
    }
}

} // namespace ledgerwick
