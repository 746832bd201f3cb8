#pragma once

#include <QString>

namespace ledgerwick {

/**
 * The product-code rules of the whole app: the code types of a price-book item, the GS1 check
 * digit, the padded UPC-A, EAN-8 and EAN-13 bodies, the full product code and the 14-digit GTIN.
 * Every screen that turns a code into a full code or a GTIN goes through these; all are pure.
 * A null result stands for "no full code".
 */
class UPCAGenerator
{
public:
    // The item's `gtintype`, compared as text and exactly.
    static inline const QString CODE_UPCA = QStringLiteral("0");
    static inline const QString CODE_UPCE = QStringLiteral("1");
    static inline const QString CODE_EAN8 = QStringLiteral("2");
    static inline const QString CODE_EAN13 = QStringLiteral("3");

    /** `code` with its GS1 modulo-10 check digit appended; "0" when a character is neither digit nor space. */
    static QString getWithCheckDigit(const QString &code);
    /** The first 11 characters, left-padded with "0" to 11. */
    static QString toUPC(const QString &code);
    /** The first 7 characters, left-padded with "0" to 7. */
    static QString toEAN8(const QString &code);
    /** The first 12 characters, left-padded with "0" to 12. */
    static QString toEAN13(const QString &code);
    /** The full code of `code` for `type`; null for an empty code and for a type without one. */
    static QString toProductCodeWithCheckDigit(const QString &code, const QString &type);
    /** The full code left-padded with "0" to 14 characters, or null. */
    static QString toGTIN(const QString &code, const QString &type);

private:
    static QString body(const QString &code, int length);
};

} // namespace ledgerwick
