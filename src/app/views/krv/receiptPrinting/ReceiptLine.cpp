/*
 * Turns one composed receipt line into a JSON object, so that the column can be compared without
 * drawing it. The kind of the line decides which fields are written, and fields of other kinds are
 * ignored even when they are set.
 */
#include "ReceiptLine.h"

#include <QJsonArray>

namespace ledgerwick {

QJsonObject ReceiptLine::toJson() const
{
    QJsonObject o;
    switch (kind) {
    case Kind::Text: {
        o[QStringLiteral("kind")] = QStringLiteral("text");
        o[QStringLiteral("text")] = text;
        o[QStringLiteral("size")] = size;
        static const char *aligns[] = {"left", "center", "justify"};
        // The enum value is the index into the table, so the table must keep the order of Align:
        // Center is 1 and gives "center".
        o[QStringLiteral("align")] = QLatin1String(aligns[int(align)]);
        o[QStringLiteral("style")] = segoe ? QStringLiteral("segoe") : QStringLiteral("default");
        // Written only when set; a reader takes a missing key as false, and a missing indent as 0.
        if (fullWidth)
            o[QStringLiteral("fullWidth")] = true;
        if (indent)
            o[QStringLiteral("indent")] = indent;
        break;
    }
    case Kind::LeftRight:
        o[QStringLiteral("kind")] = QStringLiteral("leftRight");
        o[QStringLiteral("left")] = left;
        o[QStringLiteral("right")] = right;
        break;
    case Kind::Item: {
        o[QStringLiteral("kind")] = QStringLiteral("item");
        o[QStringLiteral("qty")] = qty;
        o[QStringLiteral("name")] = name;
        o[QStringLiteral("price")] = price;
        QJsonArray rows;
        for (const ReceiptIngredientRow &r : ingredients)
            rows.append(QJsonObject {
                {QStringLiteral("qty"), r.qty}, {QStringLiteral("name"), r.name}, {QStringLiteral("price"), r.price}});
        o[QStringLiteral("ingredients")] = rows;
        break;
    }
    case Kind::Barcode:
        o[QStringLiteral("kind")] = QStringLiteral("barcode");
        o[QStringLiteral("code")] = text;
        break;
    }
    return o;
}

} // namespace ledgerwick
