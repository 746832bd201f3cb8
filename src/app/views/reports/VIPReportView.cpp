/*
 * Turns a reply of five parallel arrays into list rows. The reader builds the rows with readRows()
 * and marks the reply as accepted or, when an array ran short, as shownOnly. takeReply() and
 * takeStored() both pass their rows to show(), which fills the collection behind the list. The
 * static label functions format one column of such a row.
 */
#include "VIPReportView.h"

#include "ReportViewRegistry.h"
#include "app/components/MultiFieldsItemRenderer.h"
#include "app/utils/F.h"
#include "brenlo/json/Json.h"
#include "platform/ticker/FrameTicker.h"

#include <array>

#include <QCborMap>

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(
    QStringLiteral("VIPReportView"), QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/VIPReportView.qml")));

// Reply member and row key, in row order.
const std::array<std::pair<const char *, const char *>, 5> Columns = {{
    {"LoadsToBuy", "loadsToBuy"},
    {"GallonsToBuy", "gallonsToBuy"},
    {"GallonsMoreToSell", "gallonsMoreToSell"},
    {"VIP", "VIP"},
    {"Allowance", "allowance"},
}};

QVariant field(const QVariant &row, const char *key)
{
    return row.toMap().value(QString::fromLatin1(key));
}

} // namespace

VIPReportView::VIPReportView(QQuickItem *parent)
    : ReportView(QStringLiteral("VIPReportView"), parent), m_rows(new platform::ListCollection(this))
{
    Q_UNUSED(registered)
}

QString VIPReportView::gallonsLabelFunction(const QVariant &row)
{
    return F::getInstance()->number0()->format(field(row, "gallonsToBuy"));
}

QString VIPReportView::vipLabelFunction(const QVariant &row)
{
    return F::getInstance()->currency0()->format(field(row, "VIP"));
}

QString VIPReportView::allowanceLabelFunction(const QVariant &row)
{
    return F::getInstance()->currency0()->format(field(row, "allowance"));
}

QCborArray VIPReportView::readRows(const QCborValue &reply, bool *complete)
{
    // LoadsToBuy, the first column, sets the number of rows. With lengths 3, 3, 2, 3, 3 the loop
    // stops at i = 2 and returns two rows with `complete` still false.
    QCborArray rows;
    *complete = false;
    const QCborMap object = reply.toMap();
    // All five arrays are collected before the first row is built, so a missing one gives no rows
    // rather than rows with gaps.
    std::array<QCborArray, Columns.size()> columns;
    for (size_t c = 0; c < Columns.size(); ++c) {
        const QCborValue v = object.value(QString::fromLatin1(Columns[c].first));
        if (!v.isArray())
            return rows; // an array is missing: nothing to build
        columns[c] = v.toArray();
    }
    for (qsizetype i = 0; i < columns[0].size(); ++i) {
        // The row is appended only after its last column is in, so a row cut off by a short array
        // is dropped and those returned have all five keys.
        QCborMap row;
        for (size_t c = 0; c < Columns.size(); ++c) {
            if (i >= columns[c].size())
                return rows; // a shorter array ends the rows here
            row.insert(QString::fromLatin1(Columns[c].second), columns[c].at(i));
        }
        rows.append(row);
    }
    *complete = true;
    return rows;
}

ReportView::Reader VIPReportView::reader() const
{
    return [](const ResultEvent &event) {
        QString error;
        const QCborValue json = brenlo::Json::parse(event.text.toUtf8(), &error);
        if (!error.isEmpty())
            return ReportReply(); // not JSON: nothing changes
        bool complete = false;
        const QCborArray rows = readRows(json, &complete);
        return complete ? ReportReply::accepted(QVariant::fromValue(rows))
                        : ReportReply::shownOnly(QVariant::fromValue(rows));
    };
}

void VIPReportView::show(const QCborArray &rows)
{
    // Cells become plain variants, except loadsToBuy, which is set again as text: the number 12
    // becomes "12", while a string skips stringify, which would put quotes around it.
    QVariantList items;
    items.reserve(rows.size());
    for (const QCborValue &r : rows) {
        QVariantMap m;
        const QCborMap row = r.toMap();
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            m.insert(it.key().toString(), it.value().toVariant());
        // The label shows the element as it came, a number as its plain text.
        m.insert(QStringLiteral("loadsToBuy"),
            row.value(QStringLiteral("loadsToBuy")).isString()
                ? row.value(QStringLiteral("loadsToBuy")).toString()
                : QString::fromUtf8(brenlo::Json::stringify(row.value(QStringLiteral("loadsToBuy")))));
        items.append(m);
    }
    m_rows->setSource(items);
}

bool VIPReportView::takeStored(const QVariant &data)
{
    // The reader packs rows as a QCborArray; a QCborValue that holds an array is taken as well.
    // Other data returns false and leaves the list as it is.
    if (data.metaType() == QMetaType::fromType<QCborArray>()) {
        show(data.value<QCborArray>());
        return true;
    }
    if (data.metaType() == QMetaType::fromType<QCborValue>() && data.value<QCborValue>().isArray()) {
        show(data.value<QCborValue>().toArray());
        return true;
    }
    return false;
}

void VIPReportView::takeReply(const ReportReply &reply)
{
    // The type asked for must stay the one the reader packs, since value() gives an empty array
    // for a variant it can't convert.
    show(reply.data.value<QCborArray>());
}

void VIPReportView::clearReport()
{
    m_rows->setSource({});
}

void VIPReportView::afterLoad()
{
    // The width is read inside the callback, one frame after the load, and not at the time of this
    // call. The header gets 10 less than the label column: 130 would give 120.
    platform::FrameTicker::instance().callAfterFrames(
        1,
        [this] {
            m_loadsLabelMaxWidth = MultiFieldsItemRenderer::getLabelWidth(width(), 3) - 10;
            emit headersChanged();
        },
        this);
}

} // namespace ledgerwick
