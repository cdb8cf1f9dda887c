// The purchase-order header's fields and the header window's controls: one
// two-way table from each input box Im(i) to its field of BestellungKopf
// (the record's own names; the delivery and invoice blocks' VAT numbers are
// kept in two fields each), the list and check-box fields, and the address
// blocks' boxes for the take-over.
#pragma once

#include <QString>

#include <array>
#include <iterator>
#include <span>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfBoxen.h"

namespace BestKopfFelder {

// The boxes of the two VAT numbers (each kept in two fields).
inline constexpr int kUidLiefer = 17;
inline constexpr int kUidDritte = 26;

// Every input box by index, from which the logic reads and writes the header
// and the window builds its boxes. The VAT numbers are joined and split
// here; "Liefertermin" (4) is a text field under the date mask; the blocks'
// match codes and the country codes take capitals ("M"). The frames
// "Bestellung" and "Zuschläge" place their boxes by the rows; the address
// blocks by BlockVon.
namespace Zeilen {
using KopfBoxen::Art;
using KopfBoxen::kEigen;
inline constexpr const char* kProzent = "#,0.00;;\\ \\";
inline constexpr const char* kFaktor = "#,0.00000;;\\ \\";
// The frames that take boxes at their cells: "Bestellung" and "Zuschläge".
inline constexpr int kRahmenBestellung = 0;
inline constexpr int kRahmenZuschlaege = 2;
constexpr KopfBoxen::Box T(int im, const char* feld, int laenge, const char* code = "a",
                           const char* text = "", KopfBoxen::Zelle zelle = kEigen) {
    return {im, feld, Art::Text, laenge, code, "", text, zelle};
}
constexpr KopfBoxen::Box Z(int im, const char* feld, Art art, const char* code, const char* text,
                           KopfBoxen::Zelle zelle) {
    return {im, feld, art, 10, code, "", text, zelle};
}
constexpr KopfBoxen::Zelle B(int zeile, int spalte, int breite = 1) {
    return {kRahmenBestellung, zeile, spalte, breite};
}
constexpr KopfBoxen::Zelle Zu(int zeile) { return {kRahmenZuschlaege, zeile, 1, 1}; }
inline constexpr KopfBoxen::Box kBoxen[] = {
    T(0, "Tit", 40, "a", "Titel", B(1, 1, 3)),
    T(1, "Zei", 10, "a", "Zeichen", B(2, 1)),
    T(2, "AOrt", 15, "a", "Ort", B(2, 3)),
    Z(3, "Dat", Art::Tag, "d", "Bestelldatum", B(3, 1)),
    T(4, "Ort0", 10, "d", "Liefertermin", B(3, 3)),
    T(5, "KdNr", 10, "M"),
    T(6, "Adr1", 40),
    T(7, "Adr2", 40),
    T(8, "Adr3", 40),
    T(9, "Str", 40),
    T(10, "Plz", 7, "A"),
    T(11, "Ort1", 40),
    T(12, "Ort2", 40),
    Z(13, "ZuLo", Art::Prozent, kProzent, "Lohn in %", Zu(0)),
    Z(14, "ZuSo", Art::Prozent, kProzent, "Sonstiges in %", Zu(1)),
    Z(15, "Mwst", Art::Prozent, kProzent, "USt in %", Zu(2)),
    T(16, "LKdNr", 10, "M"),
    {kUidLiefer, "LUIDNr+LUIDNr2", Art::Eigen, 16, "M", "", "", kEigen},
    T(18, "LAdr1", 40),
    T(19, "LAdr2", 40),
    T(20, "LAdr3", 40),
    T(21, "LStr", 40),
    T(22, "LPlz", 7, "A"),
    T(23, "LOrt1", 40),
    T(24, "LOrt2", 40),
    T(25, "WKdNr", 10, "M"),
    {kUidDritte, "WUIDNr+WUIDNr2", Art::Eigen, 16, "M", "", "", kEigen},
    T(27, "WAdr1", 40),
    T(28, "WAdr2", 40),
    T(29, "WAdr3", 40),
    T(30, "WStr", 40),
    T(31, "WPlz", 7, "A"),
    T(32, "WOrt1", 40),
    T(33, "WOrt2", 40),
    T(34, "LandID", 2, "M"),
    T(35, "LLandID", 2, "M"),
    T(36, "WLandID", 2, "M"),
    Z(37, "FWaehF", Art::Faktor, kFaktor, "Faktor", Zu(7)),
    T(38, "FWaeh", 3, "A", "Fremdwährung", Zu(6)),
};
static_assert(KopfBoxen::InReihe(kBoxen), "row i of the purchase-order header's boxes names box i");
static_assert(KopfBoxen::Passend(kBoxen, GLTyp::BestellungKopf::kFields),
              "the purchase-order header's boxes fit its record");
}  // namespace Zeilen
using Zeilen::kBoxen;
inline constexpr int kEingaben = int(std::size(kBoxen));

}  // namespace BestKopfFelder

// What the window shows: the texts of the input boxes Im(0) .. Im(38), the
// value labels, the list indexes of Cmb1(1) (price split), Cmb1(2)
// (rounding) and Cmb1(3) (delivery state), and the check boxes Chk
// ("Rabatte berücksichtigen", index 0) and Chk1 ("Rabatt darstellen", 1).
struct BestKopfWerte {
    static constexpr int kEingaben = BestKopfFelder::kEingaben;
    std::array<QString, kEingaben> Im;
    QString L1;                 // the purchase-order number, 10 characters
    QString L32, L34, L36;      // the country names of the three blocks
    QString L37;                // the project currency
    std::array<int, 4> Cmb1{};  // 1, 2, 3 as the lists are numbered; 0 unused
    std::array<int, 2> Chk{};   // 1 ticked, 0 clear
};

namespace BestKopfFelder {

// The list and check-box fields: Cmb1(1) "pa", Cmb1(2) "Rund", Cmb1(3) "Stat"; Chk "RabJN", Chk1 "RabShow".
const char* ListenFeld(int cmb);
const char* PruefFeld(int chk);

// The boxes of address block 1..3 (-1 where the block has none).
struct Block {
    int nummer, uid, name1, name2, name3, strasse, plz, ort1, ort2, land;
};
const Block* BlockVon(int block);

// Record to values: every box, the lists, the check boxes and the number;
// the country names are left to the caller.
void Zeigen(const modZk4_01::DokumentKopf& kopf, BestKopfWerte& werte);
// Values to record: every field of the table, the lists and check boxes;
// the number, the chain starts and the lock stay.
void Nehmen(const BestKopfWerte& werte, modZk4_01::DokumentKopf& kopf);

}  // namespace BestKopfFelder
