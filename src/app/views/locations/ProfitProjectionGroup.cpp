/*
 * Gives the KPIGroup base what is particular to the profit projection: the request's names, the
 * five rows, the reading of a reply and the text of the cells. readReply() turns a reply into a
 * CBOR value, takeData() keeps its map in m_record, and both cell methods look their figures up in
 * that map. One class serves phone and tablet, so it follows the model's form factor once wired
 * and sets the tablet flag from it.
 */
#include "ProfitProjectionGroup.h"

#include "KPIReplies.h"
#include "app/controller/locations/KPICells.h"
#include "app/model/FormFactor.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"

LW_REGISTER_SUMMARY_GROUP(ProfitProjectionGroup)

namespace ledgerwick {

namespace {
KPIGroup::Setup projectionSetup()
{
    KPIGroup::Setup s;
    s.cacheName = QStringLiteral("profitProjection");
    s.operation = QStringLiteral("getProfitProjection");
    s.method = QStringLiteral("profitProjection");
    s.where = QStringLiteral("projection");
    s.busy = KPIGroup::Busy::None;
    s.chooser = true;
    return s;
}
} // namespace

// The tablet flag starts as false and is corrected by followFormFactor() as soon as the model is
// known.
ProfitProjectionGroup::ProfitProjectionGroup(QQuickItem *parent) : KPIGroup(projectionSetup(), false, parent)
{
    setTitleText(Localization::text("profit_projection_title"));
}

void ProfitProjectionGroup::wired(platform::Context &context)
{
    KPIGroup::wired(context);
    if (Model *m = model()) {
        // A second wiring must not connect the slot twice. The direct call below covers a form
        // factor that is already there and sends no signal.
        connect(m, &Model::formFactorChanged, this, &ProfitProjectionGroup::followFormFactor, Qt::UniqueConnection);
        followFormFactor();
    }
}

void ProfitProjectionGroup::followFormFactor()
{
    FormFactor *ff = model() ? model()->formFactor() : nullptr;
    if (!ff)
        return;
    connect(ff, &FormFactor::change, this, &ProfitProjectionGroup::followFormFactor, Qt::UniqueConnection);
    setTablet(ff->isTablet());
}

QList<KPIGroup::RowDef> ProfitProjectionGroup::rowDefs(const QString &) const
{
    // The key serves both as the row's identity and as the name of its localized label.
    auto row = [](const char *key, const char *right) {
        // The total opens no report, so it shows no chevron.
        return RowDef {QString::fromLatin1(key), Localization::text(key), QString::fromLatin1(right),
            qstrcmp(key, "total_profit") != 0};
    };
    return {
        row("store", "ProjectionReport"),
        row("fuel", "DisplayfuelintheStoreProjectionreport"),
        row("vip", "DisplayfuelintheStoreProjectionreport"),
        row("allowance", "DisplayfuelintheStoreProjectionreport"),
        row("total_profit", "ProjectionReport"),
    };
}

// Valid JSON is not enough: the top level must be an object, so a reply such as [1,2] gives
// nullopt just as broken text does.
std::optional<QVariant> ProfitProjectionGroup::readReply(const ResultEvent &event) const
{
    QString error;
    const QCborValue v = brenlo::Json::parse(event.text.toUtf8(), &error);
    if (!error.isEmpty() || !v.isMap())
        return std::nullopt;
    return QVariant::fromValue(v);
}

// Takes the value readReply() makes, a bare CBOR map or a variant map. Any other type leaves v
// undefined, so the map test fails and the record held before stays.
bool ProfitProjectionGroup::takeData(const QVariant &data)
{
    QCborValue v;
    if (data.metaType() == QMetaType::fromType<QCborValue>())
        v = data.value<QCborValue>();
    else if (data.metaType() == QMetaType::fromType<QCborMap>())
        v = data.value<QCborMap>();
    else if (data.metaType().id() == QMetaType::QVariantMap)
        v = QCborValue::fromVariant(data);
    if (!v.isMap())
        return false;
    m_record = v.toMap();
    m_has = true;
    return true;
}

// The flag is kept apart from the map because an empty map can be a real record: the reply {} sets
// m_has to true.
void ProfitProjectionGroup::dropRecord()
{
    m_record = QCborMap();
    m_has = false;
}

QString ProfitProjectionGroup::phoneCell(const QString &row, const QString &interval, bool lastYear) const
{
    return kpi::projectionPhone(m_record, row, interval, lastYear);
}

QString ProfitProjectionGroup::tabletCellOf(const QString &row, const QString &interval) const
{
    return kpi::projectionTablet(m_record, row, interval);
}

QString ProfitProjectionGroup::lastYearMessage(const QVariant &row) const
{
    const QString key = row.toMap().value(QStringLiteral("key")).toString();
    if (!tablet() || key == QLatin1String("vip") || key == QLatin1String("allowance"))
        return {};
    return Localization::text("last_year");
}

} // namespace ledgerwick
