// The controls of the address management window that show a field of the
// address record: each control once, with the field it is bound to (named as
// the record's field table names it) and how its text stands for the value.
//
// RecordToScreen fills the controls from these rows and ScreenToRecord takes
// them back through the same rows, so the two directions cannot disagree; the
// width of a bound text control comes from the record's field table (Breite).
#pragma once

#include <algorithm>
#include <cstdint>

#include "addresseditor/core/AdressMaske.h"
#include "base/records/AddressRecords.h"

class ADRV3Cls;

namespace ADRBearbeitenFelder {

// The control arrays of AdressMaske that show record fields.
enum class Maske : std::uint8_t {
    Im,      // tab 0: the address
    Im1,     // tab 1: bank, payment terms, further numbers
    Im2,     // tab 2: quality features
    AdrArt,  // the address-kind list (CmbAdrArt): the list index
    Haken,   // the check boxes Chk1: 1 checked, 0 not
};

// How a control's text stands for its field.
enum class Form : std::uint8_t {
    RTrim,    // the text without trailing blanks; taken back filled up to the field's width
    Trim,     // the text without blanks around it; taken back as RTrim
    Voll,     // the text at the field's full width; taken back as RTrim
    Uid,      // the VAT number of UIDNr and its continuation UIDNrTeil2 (16 characters)
    Zahl,     // a number as the grid shows it; taken back as a whole number
    Zahlung,  // a payment term in the format of its box (ADRBearbeitenTabellen::ZahlungsFormat)
    Datum,    // a day number as a date text
    Wert,     // the number itself (a list index, a check mark)
};

// Which mode writes a control back: the cost centre stands on tab 1, and in
// the maker-internal mode on tab 2 (beside the maintenance cost centre).
enum class Schreiben : std::uint8_t { Immer, NurIntern, OhneIntern };

struct Bindung {
    Maske maske;
    int index;         // the control in its array
    const char* feld;  // the field of GLTyp::ADRSatz
    Form form;
    Schreiben schreiben = Schreiben::Immer;
};

// clang-format off
inline constexpr Bindung kBindungen[] = {
    {Maske::Im, 0, "KdNr", Form::RTrim},
    {Maske::Im, 1, "UIDNr", Form::Uid},
    {Maske::Im, 2, "Anr", Form::RTrim},
    {Maske::Im, 3, "Nam1", Form::RTrim},
    {Maske::Im, 4, "Nam2", Form::RTrim},
    {Maske::Im, 5, "Nam3", Form::RTrim},
    {Maske::Im, 6, "Str", Form::RTrim},
    {Maske::Im, 7, "pf", Form::RTrim},
    {Maske::Im, 8, "PLZ", Form::RTrim},
    {Maske::Im, 9, "Ort", Form::RTrim},
    {Maske::Im, 10, "Tel1", Form::RTrim},
    {Maske::Im, 11, "Tel2", Form::RTrim},
    {Maske::Im, 12, "Fax", Form::RTrim},
    {Maske::Im, 13, "Email", Form::RTrim},
    {Maske::Im, 14, "www", Form::RTrim},
    {Maske::Im, 15, "LndKen", Form::RTrim},
    {Maske::AdrArt, 0, "AdrArt", Form::Wert},
    {Maske::Haken, 0, "ExpOutL", Form::Wert},
    {Maske::Haken, 1, "ImpOutL", Form::Wert},
    {Maske::Im1, 0, "BaNa", Form::Voll},
    {Maske::Im1, 1, "Blz", Form::Voll},
    {Maske::Im1, 2, "Ktn", Form::Voll},
    {Maske::Im1, 3, "s1t", Form::Zahlung},
    {Maske::Im1, 4, "s2t", Form::Zahlung},
    {Maske::Im1, 5, "s3t", Form::Zahlung},
    {Maske::Im1, 6, "s1p", Form::Zahlung},
    {Maske::Im1, 7, "s2p", Form::Zahlung},
    {Maske::Im1, 8, "s3p", Form::Zahlung},
    {Maske::Im1, 9, "ZA", Form::Voll},
    {Maske::Im1, 10, "KuKa", Form::Voll},
    {Maske::Im1, 11, "ReMatch", Form::Voll},
    {Maske::Im1, 12, "MtgNr", Form::RTrim},
    {Maske::Im1, 13, "KoStNr", Form::RTrim, Schreiben::OhneIntern},
    {Maske::Im1, 14, "Bic", Form::Trim},
    {Maske::Im1, 15, "Iban", Form::Trim},
    {Maske::Im1, 16, "KreditorenNr", Form::Trim},
    {Maske::Im2, 0, "Herold", Form::RTrim},
    {Maske::Im2, 1, "KSV", Form::RTrim},
    {Maske::Im2, 2, "FBNr", Form::RTrim},
    {Maske::Im2, 3, "Bon", Form::Zahl},
    {Maske::Im2, 4, "FGr", Form::Zahl},
    {Maske::Im2, 5, "QKen", Form::Zahl},
    {Maske::Im2, 6, "LiefNr", Form::RTrim},
    {Maske::Im2, 7, "KdSeit", Form::Datum},
    {Maske::Im2, 8, "DeBiKtn", Form::Trim},
    {Maske::Im2, 9, "KoStNr", Form::RTrim, Schreiben::NurIntern},
    {Maske::Im2, 10, "KoStNrWart", Form::RTrim},
};
// clang-format on

// The field table row of a binding's field.
constexpr const GLTyp::FieldInfo& Feld(const Bindung& b) {
    return *GLTyp::FindField(GLTyp::ADRSatz::kFields, b.feld);
}

// The characters a bound text control may take: the width of its field (of
// both parts for the VAT number); 0 for a number, a date or a list, whose
// input rules limit them.
constexpr int Breite(const Bindung& b) {
    switch (b.form) {
        case Form::RTrim:
        case Form::Trim:
        case Form::Voll: return Feld(b).width;
        case Form::Uid: return Feld(b).width + GLTyp::FindField(GLTyp::ADRSatz::kFields, "UIDNrTeil2")->width;
        default: return 0;
    }
}

// The binding of control `index` of `maske`, or nullptr.
constexpr const Bindung* BindungVon(Maske maske, int index) {
    for (const Bindung& b : kBindungen)
        if (b.maske == maske && b.index == index) return &b;
    return nullptr;
}

// True when every row names a field of a kind its form can show.
constexpr bool BindungenPassen() {
    return std::all_of(std::begin(kBindungen), std::end(kBindungen), [](const Bindung& b) {
        if (!GLTyp::HasField(GLTyp::ADRSatz::kFields, b.feld)) return false;
        const GLTyp::FieldInfo* f = GLTyp::FindField(GLTyp::ADRSatz::kFields, b.feld);
        switch (b.form) {
            case Form::Zahl: return f->kind == GLTyp::FieldKind::I16 || f->kind == GLTyp::FieldKind::I32;
            case Form::Zahlung: return f->kind == GLTyp::FieldKind::I16 || f->kind == GLTyp::FieldKind::F64;
            case Form::Datum: return f->kind == GLTyp::FieldKind::I32;
            case Form::Wert: return f->kind == GLTyp::FieldKind::I16;
            default: return f->kind == GLTyp::FieldKind::Text;
        }
    });
}
static_assert(BindungenPassen(), "every control is bound to a field its form can show");

// Fills the bound controls of `maske` from the current record of `store`.
void Anzeigen(const ADRV3Cls& store, AdressMaske& maske);
// Takes the bound controls of `maske` back into the current record of
// `store`; `intern` is the maker-internal mode (ADRV3Cls::IntLizVW).
void Uebernehmen(const AdressMaske& maske, ADRV3Cls& store, bool intern);

}  // namespace ADRBearbeitenFelder
