/*
 * Looks up a state's two-letter code in a constant hash that is built on the first call and shared
 * by later ones.
 */
#include "USStateAbbreviation.h"

#include <QHash>

namespace ledgerwick {

QString USStateAbbreviation::getStateToAbbreviationName(const QString &name)
{
    // Keys have to be in lower case, because the name is lower-cased before the search; a key with
    // a capital would never be found.
    static const QHash<QString, QString> codes = {
        {"alabama", "AL"},
        {"alaska", "AK"},
        {"arizona", "AZ"},
        {"arkansas", "AR"},
        {"california", "CA"},
        {"colorado", "CO"},
        {"connecticut", "CT"},
        {"delaware", "DE"},
        {"district of columbia", "DC"},
        {"florida", "FL"},
        {"georgia", "GA"},
        {"hawaii", "HI"},
        {"idaho", "ID"},
        {"illinois", "IL"},
        {"indiana", "IN"},
        {"iowa", "IA"},
        {"kansas", "KS"},
        {"kentucky", "KY"},
        {"louisiana", "LA"},
        {"maine", "ME"},
        {"maryland", "MD"},
        {"massachusetts", "MA"},
        {"michigan", "MI"},
        {"minnesota", "MN"},
        {"mississippi", "MS"},
        {"missouri", "MO"},
        {"montana", "MT"},
        {"nebraska", "NE"},
        {"nevada", "NV"},
        {"new hampshire", "NH"},
        {"new jersey", "NJ"},
        {"new mexico", "NM"},
        {"new york", "NY"},
        {"north carolina", "NC"},
        {"north dakota", "ND"},
        {"ohio", "OH"},
        {"oklahoma", "OK"},
        {"oregon", "OR"},
        {"pennsylvania", "PA"},
        {"rhode island", "RI"},
        {"south carolina", "SC"},
        {"south dakota", "SD"},
        {"tennessee", "TN"},
        {"texas", "TX"},
        {"utah", "UT"},
        {"vermont", "VT"},
        {"virginia", "VA"},
        {"washington", "WA"},
        {"west virginia", "WV"},
        {"wisconsin", "WI"},
        {"wyoming", "WY"},
    };
    // Only the letter case is evened out, not blanks: "Ohio" and "OHIO" give "OH", while " Ohio"
    // with its leading blank, the code "OH" itself and an empty name all give the empty text.
    return codes.value(name.toLower(), QStringLiteral(""));
}

} // namespace ledgerwick
