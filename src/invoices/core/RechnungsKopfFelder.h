// The input boxes of the invoice header window, one row each: the field of
// RechnungKopf it shows, how, the most characters, the input code, the
// caption and the place on the page. The logic reads and writes the header
// by these rows, the window builds its boxes and the frames "Rechnung",
// "Zuschläge + Optionen" and "Kundendaten" from them; the address blocks
// place their boxes themselves.
#pragma once

#include <array>
#include <iterator>

#include "base/records/DocumentRecords.h"
#include "documents/core/KopfBoxen.h"

// The boxes by index, in the window's tab order.
struct RechnungsKopfEingaben {
    enum Eingabe : int {
        ImTit = 0,
        ImZei,
        ImOrt,
        ImDat,
        ImBauVorh,
        ImBasAnb,
        ImNrVerweis,
        ImKstNr,
        ImKdNr,
        ImRAdr1,
        ImRAdr2,
        ImRAdr3,
        ImRAdr4,
        ImRStr,
        ImRPlz,
        ImROrt1,
        ImROrt2,
        ImRLndCode,
        ImUID,
        ImLKdNr,
        ImLAdr1,
        ImLAdr2,
        ImLAdr3,
        ImLStr,
        ImLPlz,
        ImLOrt1,
        ImLOrt2,
        ImLLndCode,
        ImZuLo,
        ImZuSo,
        ImMwst,
        ImFWaeh,
        ImFWaehF,
        ImKdIntern,  // customer data: the internal cost centre
    };
    // The frames of the header page that take boxes by their cells.
    enum Rahmen : int { RahmenRechnung = 0, RahmenOptionen = 3, RahmenKunde = 4 };
};

namespace RechnungsKopfFelder {

using E = RechnungsKopfEingaben;
using KopfBoxen::Art;
using KopfBoxen::kEigen;
inline constexpr const char* kProzent = "#,0.00;;\\ \\";
inline constexpr const char* kFaktor = "#,0.00000;;\\ \\";
inline constexpr KopfBoxen::Zelle Rechnung(int zeile, int spalte, int breite) {
    return {E::RahmenRechnung, zeile, spalte, breite};
}
inline constexpr KopfBoxen::Zelle Optionen(int zeile, int spalte) {
    return {E::RahmenOptionen, zeile, spalte, 1};
}

// The VAT number (two fields) and the internal cost centre (the customer's
// data in the address store) are the logic's own.
inline constexpr KopfBoxen::Box kBoxen[] = {
    {E::ImTit, "Tit", Art::Text, 40, "a", "", "Titel", Rechnung(1, 1, 3)},
    {E::ImZei, "Zei", Art::Text, 10, "a", "", "Zeichen", Rechnung(2, 1, 1)},
    {E::ImOrt, "Ort", Art::Text, 15, "a", "", "Ort", Rechnung(2, 3, 1)},
    {E::ImDat, "Dat", Art::Tag, 10, "d", "", "Datum", Rechnung(0, 3, 1)},
    {E::ImBauVorh, "BauVorh", Art::Text, 10, "M", "", "Bauvorhaben", Rechnung(3, 1, 1)},
    {E::ImBasAnb, "BasAnb", Art::Text, 10, "a", "", "Basisanbot", Rechnung(4, 1, 1)},
    {E::ImNrVerweis, "NrVerweis", Art::Text, 10, "a", "", "Verweis zu", Rechnung(4, 3, 1)},
    {E::ImKstNr, "KstNr", Art::Text, 20, "a", "", "Kostenstelle", Rechnung(5, 1, 3)},
    {E::ImKdNr, "KdNr", Art::Text, 10, "M", "", "", kEigen},
    {E::ImRAdr1, "RAdr1", Art::Text, 40, "a", "", "", kEigen},
    {E::ImRAdr2, "RAdr2", Art::Text, 40, "a", "", "", kEigen},
    {E::ImRAdr3, "RAdr3", Art::Text, 40, "a", "", "", kEigen},
    {E::ImRAdr4, "RAdr4", Art::Text, 40, "a", "", "", kEigen},
    {E::ImRStr, "RStr", Art::Text, 40, "a", "", "", kEigen},
    {E::ImRPlz, "RPlz", Art::Text, 7, "A", "", "", kEigen},
    {E::ImROrt1, "ROrt1", Art::Text, 40, "a", "", "", kEigen},
    {E::ImROrt2, "ROrt2", Art::Text, 40, "a", "", "", kEigen},
    {E::ImRLndCode, "RLndCode", Art::Text, 2, "M", "", "", kEigen},
    {E::ImUID, "", Art::Eigen, 16, "M", "", "", kEigen},
    {E::ImLKdNr, "LKdNr", Art::Text, 10, "M", "", "", kEigen},
    {E::ImLAdr1, "lADR1", Art::Text, 40, "a", "", "", kEigen},
    {E::ImLAdr2, "lADR2", Art::Text, 40, "a", "", "", kEigen},
    {E::ImLAdr3, "lADR3", Art::Text, 40, "a", "", "", kEigen},
    {E::ImLStr, "LStr", Art::Text, 40, "a", "", "", kEigen},
    {E::ImLPlz, "LPlz", Art::Text, 7, "A", "", "", kEigen},
    {E::ImLOrt1, "LOrt1", Art::Text, 40, "a", "", "", kEigen},
    {E::ImLOrt2, "LOrt2", Art::Text, 40, "a", "", "", kEigen},
    {E::ImLLndCode, "LLndCode", Art::Text, 2, "M", "", "", kEigen},
    {E::ImZuLo, "ZuLo", Art::Prozent, 10, kProzent, "", "Lohn in %", Optionen(0, 1)},
    {E::ImZuSo, "ZuSo", Art::Prozent, 10, kProzent, "", "Sonstiges in %", Optionen(0, 3)},
    {E::ImMwst, "Mwst", Art::Prozent, 10, kProzent, "", "USt in %", Optionen(1, 1)},
    {E::ImFWaeh, "FWaeh", Art::Text, 3, "A", "", "Fremdwährung", Optionen(2, 1)},
    {E::ImFWaehF, "FWaehF", Art::Faktor, 10, kFaktor, "", "Faktor", Optionen(2, 3)},
    {E::ImKdIntern, "", Art::Eigen, 6, "#", "", "Interne Kostenstelle", {E::RahmenKunde, 0, 1, 1}},
};
static_assert(KopfBoxen::InReihe(kBoxen), "row i of the invoice header's boxes names box i");
static_assert(KopfBoxen::Passend(kBoxen, GLTyp::RechnungKopf::kFields),
              "the invoice header's boxes fit its record");

inline constexpr int kEingaben = int(std::size(kBoxen));

}  // namespace RechnungsKopfFelder
