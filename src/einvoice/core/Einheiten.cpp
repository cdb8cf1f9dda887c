/*
 * Maps a position's unit to its code by bringing the spelling into one normal form and comparing
 * it with a fixed table from top to bottom. An unknown unit is no error: it falls through to the
 * general code.
 */
#include "einvoice/core/Einheiten.h"

#include <array>

namespace EinheitenDetail {

// A new entry must be spelled as the normalised key would be, without blanks, capitals or a
// closing dot, or it can never match.
struct Eintrag {
    const char* einheit;  // lower case, UTF-8
    const char* code;
};

// The units the building trades write, by their usual spellings.
constexpr std::array kTabelle{
    Eintrag{"stk", "H87"},   Eintrag{"st", "H87"},    Eintrag{"stück", "H87"}, Eintrag{"stck", "H87"},
    Eintrag{"m", "MTR"},     Eintrag{"lfm", "MTR"},   Eintrag{"lfdm", "MTR"},  Eintrag{"lm", "MTR"},
    Eintrag{"m2", "MTK"},    Eintrag{"m²", "MTK"},    Eintrag{"qm", "MTK"},    Eintrag{"m3", "MTQ"},
    Eintrag{"m³", "MTQ"},    Eintrag{"cbm", "MTQ"},   Eintrag{"cm", "CMT"},    Eintrag{"mm", "MMT"},
    Eintrag{"km", "KMT"},    Eintrag{"h", "HUR"},     Eintrag{"std", "HUR"},   Eintrag{"stunde", "HUR"},
    Eintrag{"min", "MIN"},   Eintrag{"tag", "DAY"},   Eintrag{"tg", "DAY"},    Eintrag{"tage", "DAY"},
    Eintrag{"wo", "WEE"},    Eintrag{"woche", "WEE"}, Eintrag{"mon", "MON"},   Eintrag{"monat", "MON"},
    Eintrag{"kg", "KGM"},    Eintrag{"g", "GRM"},     Eintrag{"t", "TNE"},     Eintrag{"to", "TNE"},
    Eintrag{"l", "LTR"},     Eintrag{"ltr", "LTR"},   Eintrag{"psch", "LS"},   Eintrag{"pau", "LS"},
    Eintrag{"pausch", "LS"}, Eintrag{"pschl", "LS"},  Eintrag{"paar", "PR"},   Eintrag{"pr", "PR"},
    Eintrag{"satz", "SET"},  Eintrag{"set", "SET"},   Eintrag{"kwh", "KWH"},
};

constexpr const char* kUnbekannt = "C62";

}  // namespace EinheitenDetail

namespace zk::einvoice {

QString EinheitCode(const QString& einheit) {
    namespace D = EinheitenDetail;
    // Case, blanks and dot go before the lookup because the table holds bare lower-case spellings:
    // " Stk. " becomes "stk." and then "stk", which gives H87.
    QString schluessel = einheit.simplified().remove(QLatin1Char(' ')).toLower();
    if (schluessel.endsWith(QLatin1Char('.'))) schluessel.chop(1);
    for (const D::Eintrag& e : D::kTabelle)
        if (schluessel == QString::fromUtf8(e.einheit)) return QString::fromLatin1(e.code);
    return QString::fromLatin1(D::kUnbekannt);
}

}  // namespace zk::einvoice
