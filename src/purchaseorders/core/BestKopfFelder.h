// The purchase-order header's fields and the header window's controls: one
// two-way table from each input box Im(i) to its field of BestellungKopf
// (the record's own names; the delivery and invoice blocks' VAT numbers are
// kept in two fields each), the list and check-box fields, and the address
// blocks' boxes for the take-over.
#pragma once

#include <QString>

#include <array>
#include <span>

#include "documents/core/DokumentKopf.h"

// What the window shows: the texts of the input boxes Im(0) .. Im(38), the
// value labels, the list indexes of Cmb1(1) (price split), Cmb1(2)
// (rounding) and Cmb1(3) (delivery state), and the check boxes Chk
// ("Rabatte berücksichtigen", index 0) and Chk1 ("Rabatt darstellen", 1).
struct BestKopfWerte {
    static constexpr int kEingaben = 39;
    std::array<QString, kEingaben> Im;
    QString L1;                 // the purchase-order number, 10 characters
    QString L32, L34, L36;      // the country names of the three blocks
    QString L37;                // the project currency
    std::array<int, 4> Cmb1{};  // 1, 2, 3 as the lists are numbered; 0 unused
    std::array<int, 2> Chk{};   // 1 ticked, 0 clear
};

namespace BestKopfFelder {

// How a box shows its field and gives it back.
enum class Art {
    Text,     // right-trimmed; back cut or padded to the field
    Datum,    // a day number as a date; an empty box stores 0
    Prozent,  // "#,0.00;;\ \" (0 shows blank); back compacted as type "D"
    Faktor,   // "#,0.00000;;\ \"
    Uid1,     // the delivery block's VAT number, both fields joined; back split at 12
    Uid2,     // the invoice block's
};

struct Feld {
    int im;
    const char* name;  // the record's field ("" for the VAT numbers)
    Art art;
};

// Every input box, in the order the load fills them.
std::span<const Feld> Felder();
// The row of box `im`, or nullptr.
const Feld* FeldVon(int im);
// The most characters box `im` takes (its field's width, 16 for a VAT number, 10 for a date or number).
int Laenge(int im);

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
