/*
 * Holds the fixed table of search-table kinds and answers questions about it by letter. Captions
 * come from the text catalogue or, for rows without a text number, from a literal in the row.
 * SuchTab3Logik addresses the same rows by position, counted from 1.
 */
#include "searchtables/core/SuchTabArten.h"

#include <array>

#include "base/core/TextCatalogue.h"

namespace SuchTabArtenDetail {

using SuchTabArten::Art;

// The order matters: row 1 is C and row 2 is L for everyone who passes an index, so moving a row
// changes what an index means. Letters must be unique, since Suchen stops at the first match. A
// row with text number 0 needs a literal.
constexpr std::array<Art, SuchTabArten::kAnzahl> kArten{{
    {u'C', 7760, nullptr, 4, "Bauteilcode", "Abrechnung"},
    {u'L', 7764, nullptr, 3, "Leistungszeitraum", "Abrechnung"},
    {u'A', 7765, nullptr, 3, "Abrechnungszeitraum", "Abrechnung"},
    {u'F', 3790, nullptr, 4, "Firma", "Abrechnung"},
    {u'P', 7430, nullptr, 4, "Partie", "Abrechnung"},
    {u'V', 7420, nullptr, 4, "Vorgang", "Abrechnung"},
    {u'S', 15170, nullptr, 10, "Sparte", "Angebotsbuch"},
    {u'Z', 15175, nullptr, 10, "Zuordnung", "Angebotsbuch"},
    {u'T', 15145, nullptr, 2, "Abteilung", "Angebotsbuch"},
    {u'R', 15150, nullptr, 4, "Bereich", "Angebotsbuch"},
    {u'K', 15155, nullptr, 10, "Kalkulant", "Angebotsbuch"},
    {u'G', 15160, nullptr, 1, "Kategorie", "Angebotsbuch"},
    {u'D', 15165, nullptr, 3, "Land", "Angebotsbuch"},
    {u'E', 15180, nullptr, 10, "Bauleiter", "Haftbriefverwaltung"},
    {u'N', 15185, nullptr, 5, "Bank", "Haftbriefverwaltung"},
    {u'U', 33840, nullptr, 10, "Funktionsbereich", "Besprechungsprotokoll"},
    {u'H', 33845, nullptr, 10, "Geschoss", "Besprechungsprotokoll"},
    {u'W', 1590, nullptr, 10, "Gewerk", "Leistungsverzeichnis"},
    {u'B', 41165, nullptr, 2, "Besprechungskapitel", "Besprechungsprotokoll"},
    {u'O', 23250, nullptr, 6, nullptr, nullptr},
    {u'1', 34501, nullptr, 3, "Abschnitt", "Objektberechnung"},
    {u'2', 34506, nullptr, 3, "Unterabschnitt", "Objektberechnung"},
    {u'3', 34481, nullptr, 3, "Horizontale Achse", "Objektberechnung"},
    {u'4', 34486, nullptr, 3, "Vertikale Achse", "Objektberechnung"},
    {u'5', 34491, nullptr, 3, "Raumnummer", "Objektberechnung"},
    {u'Q', 25820, nullptr, 6, "Top", "Leistungsverzeichnis"},
    {u'I', 1592, nullptr, 6, nullptr, nullptr},
    {u'J', 0, "Mitarbeiternummer", 10, nullptr, nullptr},
    {u'X', 0, "Anlageklasse", 8, nullptr, nullptr},
}};

constexpr int kTextM = 15270;

}  // namespace SuchTabArtenDetail

namespace SuchTabArten {

// The span points at constant static data and stays valid for the whole run.
std::span<const Art> Tabelle() { return SuchTabArtenDetail::kArten; }

std::optional<Art> Suchen(QChar buchstabe) {
    for (const Art& a : SuchTabArtenDetail::kArten)
        if (a.buchstabe == buchstabe) return a;
    return std::nullopt;
}

// C takes catalogue text 7760, while J has number 0 and shows its literal "Mitarbeiternummer".
QString Caption(const Art& art) { return art.text != 0 ? zk::Txt(art.text) : QString::fromUtf8(art.literal); }

// M has no row in the table, so it gets a caption only when the caller asks for it with mitM;
// otherwise it gives an empty string like any unknown letter.
QString Caption(QChar buchstabe, bool mitM) {
    if (const std::optional<Art> a = Suchen(buchstabe)) return Caption(*a);
    if (mitM && buchstabe == u'M') return zk::Txt(SuchTabArtenDetail::kTextM);
    return QString();
}

}  // namespace SuchTabArten
