#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace ledgerwick {

/** One ingredient row under an item line: 28 pixels high. */
struct ReceiptIngredientRow
{
    QString qty;
    QString name;
    QString price;
};

/**
 * One element of the receipt column, top to bottom. The document composes these; the painter
 * only draws them, so what a receipt says can be checked without pixels.
 */
struct ReceiptLine
{
    enum class Kind { Text, LeftRight, Item, Barcode };
    enum class Align { Left, Center, Justify };

    Kind kind = Kind::Text;
    // Text: may hold several lines, each ended by a line feed.
    QString text;
    int size = 0; // pixel size of the face
    Align align = Align::Left;
    bool fullWidth = false;
    bool segoe = false; // the receipt face; otherwise the default text face
    int indent = 0;
    // LeftRight
    QString left;
    QString right;
    // Item
    QString qty;
    QString name;
    QString price;
    QList<ReceiptIngredientRow> ingredients;
    // Barcode: `text` is the code

    QJsonObject toJson() const;
};

} // namespace ledgerwick
