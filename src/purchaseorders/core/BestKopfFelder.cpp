#include "purchaseorders/core/BestKopfFelder.h"

#include "base/records/DocumentRecords.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/UidNummer.h"
#include "ui/core/InputMaskRules.h"

namespace BestKopfFelderDetail {

using A = BestKopfFelder::Art;

constexpr BestKopfFelder::Feld kFelder[] = {
    {0, "Tit", A::Text},      {1, "Zei", A::Text},     {2, "AOrt", A::Text},      {3, "Dat", A::Datum},
    {4, "Ort0", A::Text},     {5, "KdNr", A::Text},    {6, "Adr1", A::Text},      {7, "Adr2", A::Text},
    {8, "Adr3", A::Text},     {9, "Str", A::Text},     {10, "Plz", A::Text},      {11, "Ort1", A::Text},
    {12, "Ort2", A::Text},    {34, "LandID", A::Text}, {13, "ZuLo", A::Prozent},  {14, "ZuSo", A::Prozent},
    {15, "Mwst", A::Prozent}, {38, "FWaeh", A::Text},  {37, "FWaehF", A::Faktor}, {16, "LKdNr", A::Text},
    {17, "", A::Uid1},        {18, "LAdr1", A::Text},  {19, "LAdr2", A::Text},    {20, "LAdr3", A::Text},
    {21, "LStr", A::Text},    {22, "LPlz", A::Text},   {23, "LOrt1", A::Text},    {24, "LOrt2", A::Text},
    {35, "LLandID", A::Text}, {25, "WKdNr", A::Text},  {26, "", A::Uid2},         {27, "WAdr1", A::Text},
    {28, "WAdr2", A::Text},   {29, "WAdr3", A::Text},  {30, "WStr", A::Text},     {31, "WPlz", A::Text},
    {32, "WOrt1", A::Text},   {33, "WOrt2", A::Text},  {36, "WLandID", A::Text},
};
static_assert(std::size(kFelder) == BestKopfWerte::kEingaben, "one row per input box");

constexpr BestKopfFelder::Block kBloecke[3] = {
    {5, -1, 6, 7, 8, 9, 10, 11, 12, 34},
    {16, 17, 18, 19, 20, 21, 22, 23, 24, 35},
    {25, 26, 27, 28, 29, 30, 31, 32, 33, 36},
};

constexpr const char* kListen[4] = {nullptr, "pa", "Rund", "Stat"};
constexpr const char* kPruef[2] = {"RabJN", "RabShow"};
constexpr int kUidLaenge = 16;
constexpr int kZahlLaenge = 10;

}  // namespace BestKopfFelderDetail

namespace BestKopfFelder {

std::span<const Feld> Felder() { return BestKopfFelderDetail::kFelder; }

const Feld* FeldVon(int im) {
    for (const Feld& f : BestKopfFelderDetail::kFelder)
        if (f.im == im) return &f;
    return nullptr;
}

int Laenge(int im) {
    const Feld* f = FeldVon(im);
    if (!f) return 0;
    switch (f->art) {
        case Art::Uid1:
        case Art::Uid2: return BestKopfFelderDetail::kUidLaenge;
        case Art::Datum:
        case Art::Prozent:
        case Art::Faktor: return BestKopfFelderDetail::kZahlLaenge;
        case Art::Text: break;
    }
    const GLTyp::FieldInfo* info = GLTyp::FindField(GLTyp::BestellungKopf::kFields, f->name);
    return info ? info->width : 0;
}

const char* ListenFeld(int cmb) {
    return cmb >= 1 && cmb <= 3 ? BestKopfFelderDetail::kListen[cmb] : nullptr;
}

const char* PruefFeld(int chk) { return chk == 0 || chk == 1 ? BestKopfFelderDetail::kPruef[chk] : nullptr; }

const Block* BlockVon(int block) {
    return block >= 1 && block <= 3 ? &BestKopfFelderDetail::kBloecke[block - 1] : nullptr;
}

void Zeigen(const modZk4_01::DokumentKopf& kopf, BestKopfWerte& werte) {
    namespace B = KopfBausteine;
    const GLTyp::BestellungKopf satz = GLTyp::BestellungKopf::fromBytes(kopf.bytes());
    werte.L1 = kopf.text(kopf.feld("Nr"));
    for (const Feld& f : Felder()) {
        QString& box = werte.Im[size_t(f.im)];
        switch (f.art) {
            case Art::Text: box = B::Rechts(kopf.text(kopf.feld(f.name))); break;
            case Art::Datum: box = B::Datum(kopf.i32(kopf.feld(f.name))); break;
            case Art::Prozent:
                box = InputMaskRules::FormatZahl(kopf.f64(kopf.feld(f.name)), B::kProzentFormat);
                break;
            case Art::Faktor:
                box = InputMaskRules::FormatZahl(kopf.f64(kopf.feld(f.name)), B::kFaktorFormat);
                break;
            case Art::Uid1: box = modZk4_01::GetBestUID(satz); break;
            case Art::Uid2: box = modZk4_01::GetBestUID2(satz); break;
        }
    }
    for (int c = 1; c <= 3; ++c) werte.Cmb1[size_t(c)] = kopf.i16(kopf.feld(ListenFeld(c)));
    // A check box shows minus the field: -1 is ticked.
    for (int c = 0; c < 2; ++c) werte.Chk[size_t(c)] = kopf.i16(kopf.feld(PruefFeld(c))) != 0 ? 1 : 0;
}

void Nehmen(const BestKopfWerte& werte, modZk4_01::DokumentKopf& kopf) {
    namespace B = KopfBausteine;
    QString uid1, uid2;
    for (const Feld& f : Felder()) {
        const QString& box = werte.Im[size_t(f.im)];
        switch (f.art) {
            case Art::Text: kopf.setText(kopf.feld(f.name), box); break;
            case Art::Datum: kopf.setI32(kopf.feld(f.name), B::Tag(box)); break;
            case Art::Prozent:
            case Art::Faktor: kopf.setF64(kopf.feld(f.name), B::Zahl(box)); break;
            case Art::Uid1: uid1 = box; break;
            case Art::Uid2: uid2 = box; break;
        }
    }
    for (int c = 1; c <= 3; ++c) kopf.setI16(kopf.feld(ListenFeld(c)), qint16(werte.Cmb1[size_t(c)]));
    for (int c = 0; c < 2; ++c) kopf.setI16(kopf.feld(PruefFeld(c)), qint16(-werte.Chk[size_t(c)]));
    // The VAT numbers through the record: characters 1-12 and 13-16 of each.
    GLTyp::BestellungKopf satz = GLTyp::BestellungKopf::fromBytes(kopf.bytes());
    modZk4_01::SetBestUID(satz, uid1);
    modZk4_01::SetBestUID2(satz, uid2);
    for (const char* name : {"LUIDNr", "LUIDNr2", "WUIDNr", "WUIDNr2"}) {
        const GLTyp::FieldInfo* f = kopf.feld(name);
        kopf.setRoh(f, satz.toBytes().mid(f->offset, f->width));
    }
}

}  // namespace BestKopfFelder
