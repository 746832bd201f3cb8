// The shelf-tag page: a form POST of the sheet's cells that answers with the path of the sheet's
// PDF, drawn here (per cell the name, upper-cased on request, the price, the size and a UPC-A
// symbol), and the GET of that PDF. Sheets are kept for the run.
#include "LegacyMethods.h"
#include "SimServer.h"

#include <QBuffer>
#include <QCborArray>
#include <QCborMap>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace sim {
namespace {

const QString FilesPrefix = QStringLiteral("/pricechange/shelftags/files/");

int cellsOf(const QString &layout)
{
    if (layout == QLatin1String("halvern"))
        return 30;
    if (layout == QLatin1String("ringmart"))
        return 32;
    if (layout == QLatin1String("dalewood"))
        return 48;
    return 0;
}

int columnsOf(const QString &layout)
{
    return layout == QLatin1String("halvern") ? 3 : 4;
}

// The UPC-A modules of a 12-digit code (guards, left L codes, right R codes), or none.
QString upcaModules(const QString &code)
{
    static const char *const left[] = {
        "0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011", "0110111", "0001011"};
    if (code.size() != 12)
        return {};
    QString bits = QStringLiteral("101");
    for (int i = 0; i < 12; ++i) {
        const int d = code.at(i).digitValue();
        if (d < 0)
            return {};
        QString pattern = QString::fromLatin1(left[d]);
        if (i >= 6)
            for (QChar &c : pattern)
                c = c == u'0' ? u'1' : u'0';
        bits += pattern;
        if (i == 5)
            bits += QStringLiteral("01010");
    }
    return bits + QStringLiteral("101");
}

QByteArray drawSheet(const QList<QCborMap> &cells, const QString &layout, bool upper)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&out);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Shelf tags"));
        QPainter p(&pdf);
        const int columns = columnsOf(layout);
        const int rows = cellsOf(layout) / columns;
        const QRect page(0, 0, pdf.width(), pdf.height());
        const double w = page.width() / double(columns), h = page.height() / double(rows);
        for (int i = 0; i < cells.size(); ++i) {
            const QCborMap item = cells.at(i);
            if (item.isEmpty())
                continue;
            const QRectF box((i % columns) * w, (i / columns) * h, w, h);
            p.setPen(Qt::gray);
            p.drawRect(box.adjusted(4, 4, -4, -4));
            p.setPen(Qt::black);
            QFont f = p.font();
            f.setPixelSize(int(h / 7));
            p.setFont(f);
            QString name = item.value(QStringLiteral("name")).toString();
            if (upper)
                name = name.toUpper();
            const QRectF text = box.adjusted(16, 12, -16, -12);
            p.drawText(text, Qt::AlignLeft | Qt::AlignTop, name);
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, item.value(QStringLiteral("size")).toString());
            f.setBold(true);
            f.setPixelSize(int(h / 4));
            p.setFont(f);
            p.drawText(text, Qt::AlignRight | Qt::AlignBottom,
                QStringLiteral("$") + item.value(QStringLiteral("price")).toString());
            const QString bits = upcaModules(item.value(QStringLiteral("product_full_code")).toString());
            const double module = (w * 0.45) / std::max<qsizetype>(1, bits.size());
            for (int b = 0; b < bits.size(); ++b)
                if (bits.at(b) == u'1')
                    p.fillRect(QRectF(text.left() + b * module, text.bottom() - h * 0.3, module, h * 0.3), Qt::black);
        }
    }
    return out.data();
}

SimReply print(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::raw("Not signed in", "text/plain", 401);
    const QString account = accountOfEmail(s, email);
    const QUrlQuery form = r.form();
    if (form.queryItemValue(QStringLiteral("action")) != QLatin1String("print"))
        return SimReply::raw("Unknown action", "text/plain", 400);
    if (!locationOfAccount(s, form.queryItemValue(QStringLiteral("Station")), account))
        return SimReply::raw("Unknown station", "text/plain", 400);
    const QString layout = form.queryItemValue(QStringLiteral("layoutTagType"));
    const int cells = cellsOf(layout);
    if (!cells)
        return SimReply::raw("Unknown layout", "text/plain", 400);
    QHash<QString, QCborMap> known;
    for (const QCborValue &v :
        s.data(QStringLiteral("pricebook")).toMap().value(QStringLiteral("items")).toMap().value(account).toArray())
        known.insert(v.toMap().value(QStringLiteral("upc")).toString(), v.toMap());
    static const QRegularExpression key(QStringLiteral("^aUPC\\[(\\d+)\\]$"));
    QList<QCborMap> sheet(cells);
    for (const auto &[name, value] : form.queryItems(QUrl::FullyDecoded)) {
        const QRegularExpressionMatch m = key.match(name);
        if (!m.hasMatch())
            continue;
        const int at = m.captured(1).toInt();
        if (at >= cells || !known.contains(value))
            return SimReply::raw("Bad cell " + name.toUtf8(), "text/plain", 400);
        sheet[at] = known.value(value);
    }
    QVariantMap sheets = s.property("lwShelfTagSheets").toMap();
    const QString n = QString::number(sheets.size() + 1);
    sheets.insert(n, drawSheet(sheet, layout, form.queryItemValue(QStringLiteral("oUCase")) == QLatin1String("1")));
    s.setProperty("lwShelfTagSheets", sheets);
    return SimReply::raw((FilesPrefix + n + QStringLiteral("/shelftags.pdf")).toUtf8(), "text/plain");
}

SimReply file(SimServer &s, const SimRequest &r)
{
    if (s.authorizedEmail(r).isEmpty())
        return SimReply::raw("Not signed in", "text/plain", 401);
    const QString rest = r.path.mid(FilesPrefix.size());
    const QString n = rest.section(u'/', 0, 0);
    if (rest != n + QStringLiteral("/shelftags.pdf"))
        return SimReply::raw("Not found", "text/plain", 404);
    const QVariant sheet = s.property("lwShelfTagSheets").toMap().value(n);
    if (!sheet.isValid())
        return SimReply::raw("Not found", "text/plain", 404);
    return SimReply::raw(sheet.toByteArray(), "application/pdf");
}

void install(SimServer &server)
{
    server.addRoute("POST", QStringLiteral("/pricechange/shelftags/index.php"), print);
    server.addRoute("GET", FilesPrefix + QLatin1Char('*'), file);
}

const bool registered = SimRoutes::add(install);

} // namespace
} // namespace sim
