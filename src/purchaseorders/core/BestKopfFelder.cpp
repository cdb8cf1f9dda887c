/*
 * Carries the purchase-order header between its record and the values the window shows, in both
 * directions. Most boxes go through the table kBoxen; lists and check boxes use the field names
 * kept here. The VAT numbers, split over two fields each, pass through a typed copy of the record.
 */
#include "purchaseorders/core/BestKopfFelder.h"

#include "base/records/DocumentRecords.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/UidNummer.h"

namespace BestKopfFelderDetail {

// The values follow the members of Block. Block 1 has no VAT box, so its -1 must be tested before
// it is used as an index.
constexpr BestKopfFelder::Block kBloecke[3] = {
    {5, -1, 6, 7, 8, 9, 10, 11, 12, 34},
    {16, 17, 18, 19, 20, 21, 22, 23, 24, 35},
    {25, 26, 27, 28, 29, 30, 31, 32, 33, 36},
};

constexpr const char* kListen[4] = {nullptr, "pa", "Rund", "Stat"};
constexpr const char* kPruef[2] = {"RabJN", "RabShow"};

}  // namespace BestKopfFelderDetail

namespace BestKopfFelder {

const char* ListenFeld(int cmb) {
    return cmb >= 1 && cmb <= 3 ? BestKopfFelderDetail::kListen[cmb] : nullptr;
}

const char* PruefFeld(int chk) { return chk == 0 || chk == 1 ? BestKopfFelderDetail::kPruef[chk] : nullptr; }

const Block* BlockVon(int block) {
    return block >= 1 && block <= 3 ? &BestKopfFelderDetail::kBloecke[block - 1] : nullptr;
}

void Zeigen(const modZk4_01::DokumentKopf& kopf, BestKopfWerte& werte) {
    const GLTyp::BestellungKopf satz = GLTyp::BestellungKopf::fromBytes(kopf.bytes());
    werte.L1 = kopf.text(kopf.feld("Nr"));
    KopfBoxen::Lesen(kopf, kBoxen, werte.Im);
    werte.Im[kUidLiefer] = modZk4_01::GetBestUID(satz);
    werte.Im[kUidDritte] = modZk4_01::GetBestUID2(satz);
    for (int c = 1; c <= 3; ++c) werte.Cmb1[size_t(c)] = kopf.i16(kopf.feld(ListenFeld(c)));
    // A check box shows minus the field: -1 is ticked.
    for (int c = 0; c < 2; ++c) werte.Chk[size_t(c)] = kopf.i16(kopf.feld(PruefFeld(c))) != 0 ? 1 : 0;
}

// A tick is stored as -1. Zeigen takes any non-zero field as ticked, so a stored 1 comes back as
// -1.
void Nehmen(const BestKopfWerte& werte, modZk4_01::DokumentKopf& kopf) {
    KopfBoxen::Schreiben(kopf, kBoxen, werte.Im);
    for (int c = 1; c <= 3; ++c) kopf.setI16(kopf.feld(ListenFeld(c)), qint16(werte.Cmb1[size_t(c)]));
    for (int c = 0; c < 2; ++c) kopf.setI16(kopf.feld(PruefFeld(c)), qint16(-werte.Chk[size_t(c)]));
    // The VAT numbers through the record: characters 1-12 and 13-16 of each.
    GLTyp::BestellungKopf satz = GLTyp::BestellungKopf::fromBytes(kopf.bytes());
    modZk4_01::SetBestUID(satz, werte.Im[kUidLiefer]);
    modZk4_01::SetBestUID2(satz, werte.Im[kUidDritte]);
    // Copies back just these four fields' bytes from the typed copy, leaving the rest of the
    // header as written above.
    for (const char* name : {"LUIDNr", "LUIDNr2", "WUIDNr", "WUIDNr2"}) {
        const GLTyp::FieldInfo* f = kopf.feld(name);
        kopf.setRoh(f, satz.toBytes().mid(f->offset, f->width));
    }
}

}  // namespace BestKopfFelder
