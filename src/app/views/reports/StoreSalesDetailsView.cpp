/*
 * Draws the store sales as one chart series and guards the way to the item sales by tag. The
 * forward button's state and its action read the same registry entry, so both depend on one right.
 */
#include "StoreSalesDetailsView.h"

#include "ReportViewRegistry.h"
#include "app/controller/UMController.h"

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(QStringLiteral("StoreSalesDetailsView"),
    QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/StoreSalesDetailsView.qml")));

} // namespace

StoreSalesDetailsView::StoreSalesDetailsView(QQuickItem *parent)
    : ChartReportView(QStringLiteral("StoreSalesDetailsView"), parent)
{
    Q_UNUSED(registered)
}

void StoreSalesDetailsView::wired(platform::Context &context)
{
    // UniqueConnection keeps a second wiring from doubling the signal; Qt supports it for member
    // functions, not for lambdas.
    if (UMController *um = context.get<UMController>())
        connect(um, &UMController::permissionsChange, this, &StoreSalesDetailsView::forwardEnabledChanged,
            Qt::UniqueConnection);
    ChartReportView::wired(context);
    // Rights may have been set before the connection existed, so bindings are told once to read
    // them again.
    emit forwardEnabledChanged();
}

bool StoreSalesDetailsView::forwardEnabled() const
{
    const ReportViewRegistry::Entry *e
        = ReportViewRegistry::findEntry(QStringLiteral("StoreSalesDetailsView"), QStringLiteral("action"));
    return e && ReportViewRegistry::granted(e->right);
}

bool StoreSalesDetailsView::openStoreSalesByTag()
{
    const ReportViewRegistry::Entry *e
        = ReportViewRegistry::findEntry(QStringLiteral("StoreSalesDetailsView"), QStringLiteral("action"));
    // The view only emits the request; whoever listens to pushRequested does the push.
    return e && ReportViewRegistry::instance().open(*e, [this](const QString &name, const QUrl &look) {
        emit pushRequested(name, look);
    });
}

void StoreSalesDetailsView::draw(bool)
{
    if (!report())
        return;
    setDataLength(report()->length());
    setSeries({makeSeries(QVariant::fromValue<QObject *>(report()), QStringLiteral("totalStore"))});
}

} // namespace ledgerwick
