// The fields of the XML exchange of addresses: for each group of the format
// its tags in document order, each with the record field it carries and how
// its text stands for the field. The export writes the rows in this order,
// the import finds the row of each element it reads: a tag and its field are
// named once here for both directions, and a text's width comes from the
// record's field table.
//
// The related data that are no record field (the notes, the branch numbers,
// the further addresses) are written and read apart, in ADRXmlExport.cpp and
// ADRXmlImport.cpp.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "base/records/AddressRecords.h"

namespace ADRXml {

// How an element's text stands for its field.
enum class XmlForm : std::uint8_t {
    Text,        // the field without trailing blanks; read: filled up to the field's width
    Zahl,        // a whole number (of the field's 16 or 32 bits)
    Dezimal,     // a decimal in the exchange form
    Datum,       // a day number, as a date text
    Flag,        // written as the number; read: 0 or 1 (FlagWert)
    Art,         // the address kind, written as the number; read: 0, 1 or 2, anything else 0
    Schluessel,  // the match code: written; the import reads it apart, before anything else
    Uid,         // the VAT number: the field and its continuation UIDNrTeil2, 16 characters
    LandCode,    // the country code; read through the country table
    LandName,    // the name of the country code: written only
};

struct XmlFeld {
    const char* tag;
    const char* feld;  // the field as the record's field table names it
    XmlForm form;
    bool nurV4 = false;  // read only from documents of version 4.00
};

// <Adresse><Adressdaten>
inline constexpr XmlFeld kAdressdaten[] = {
    {"MATCH", "Nr", XmlForm::Schluessel},
    {"KdNr", "KdNr", XmlForm::Text},
    {"Anr", "Anr", XmlForm::Text},
    {"UIDNr", "UIDNr", XmlForm::Uid},
    {"Nam1", "Nam1", XmlForm::Text},
    {"Nam2", "Nam2", XmlForm::Text},
    {"Nam3", "Nam3", XmlForm::Text},
    {"STr", "Str", XmlForm::Text},
    {"pf", "pf", XmlForm::Text},
    {"PLZ", "PLZ", XmlForm::Text},
    {"Ort", "Ort", XmlForm::Text},
    {"LandID", "LndKen", XmlForm::LandCode, true},
    {"Land", "LndKen", XmlForm::LandName},
    {"Tel1", "Tel1", XmlForm::Text},
    {"Tel2", "Tel2", XmlForm::Text},
    {"Fax", "Fax", XmlForm::Text},
    {"Email", "Email", XmlForm::Text},
    {"www", "www", XmlForm::Text},
    {"OutlookExp", "ExpOutL", XmlForm::Flag, true},
    {"OutlookSync", "ImpOutL", XmlForm::Flag, true},
    {"AdressArt", "AdrArt", XmlForm::Art, true},
};

// <Anmerkungen><Bankverbindung>
inline constexpr XmlFeld kBankverbindung[] = {
    {"BaNa", "BaNa", XmlForm::Text},
    {"Blz", "Blz", XmlForm::Text},
    {"Ktn", "Ktn", XmlForm::Text},
};

// <Anmerkungen><Zahlungsbedingungen>: first the three terms, each an element
// holding its days ("t") and its discount ("p"), then these fields.
struct XmlZahlungsziel {
    const char* tag;
    XmlFeld tage, prozent;
};
inline constexpr XmlZahlungsziel kZahlungsziele[] = {
    {"s1", {"t", "s1t", XmlForm::Zahl}, {"p", "s1p", XmlForm::Dezimal}},
    {"s2", {"t", "s2t", XmlForm::Zahl}, {"p", "s2p", XmlForm::Dezimal}},
    {"s3", {"t", "s3t", XmlForm::Zahl}, {"p", "s3p", XmlForm::Dezimal}},
};
inline constexpr XmlFeld kZahlungsbedingungen[] = {
    {"ZA", "ZA", XmlForm::Text},
    {"KuKa", "KuKa", XmlForm::Text},
    {"ReMatch", "ReMatch", XmlForm::Text},
    {"MitgliedsNr", "MtgNr", XmlForm::Text, true},
    {"KostenstellenNr", "KoStNr", XmlForm::Text, true},
};

// <Branchen><Qualitaetsmerkmale>
inline constexpr XmlFeld kQualitaetsmerkmale[] = {
    {"Herold", "Herold", XmlForm::Text}, {"KSV", "KSV", XmlForm::Text},
    {"FBNr", "FBNr", XmlForm::Text},     {"LiefNr", "LiefNr", XmlForm::Text},
    {"Bon", "Bon", XmlForm::Zahl},       {"FGr", "FGr", XmlForm::Zahl},
    {"QKen", "QKen", XmlForm::Zahl},     {"KundeSeit", "KdSeit", XmlForm::Datum, true},
};

// <Ansprechpersonen><Ansprechperson>, fields of AnspPersSatz; the person's
// note follows as "AnPe_Text".
inline constexpr XmlFeld kAnsprechperson[] = {
    {"AnPe_Anr", "apAnr", XmlForm::Text},     {"AnPe_Nam1", "apNam1", XmlForm::Text},
    {"AnPe_Nam2", "apNam2", XmlForm::Text},   {"AnPe_Fkt", "apFkt", XmlForm::Text},
    {"AnPe_AbT", "apAbt", XmlForm::Text},     {"AnPe_GDat", "apGDat", XmlForm::Zahl},
    {"AnPe_Tel1", "apTel1", XmlForm::Text},   {"AnPe_Tel2", "apTel2", XmlForm::Text},
    {"AnPe_Email", "ApEmail", XmlForm::Text}, {"AnPe_Fax", "apFax", XmlForm::Text},
    {"AnPe_Sex", "apSex", XmlForm::Text},     {"AnPe_Hob", "apHob", XmlForm::Text},
    {"AnPe_Kenn", "apKenn", XmlForm::Text},
};
inline constexpr const char* kAnsprechpersonText = "AnPe_Text";

// <Kontakte><Kontakt>, fields of KontaktSatz; the contact's note follows as
// "Anmerkung".
inline constexpr XmlFeld kKontakt[] = {
    {"Dat", "koDat", XmlForm::Zahl},       {"Zeit", "koZeit", XmlForm::Zahl},
    {"Art", "koArt", XmlForm::Zahl},       {"Them", "koThem", XmlForm::Text},
    {"Ansp", "koAnsp", XmlForm::Text},     {"Wer", "koWer", XmlForm::Text},
    {"nxtD", "konxtD", XmlForm::Zahl},     {"nxtZ", "konxtZ", XmlForm::Zahl},
    {"nxtArt", "konxtArt", XmlForm::Zahl}, {"nxtAnsp", "konxtAnsp", XmlForm::Text},
    {"Stat", "koStat", XmlForm::Zahl},
};
inline constexpr const char* kKontaktText = "Anmerkung";

// The row of `tag` among `felder`, or nullptr.
constexpr const XmlFeld* FeldZuTag(std::span<const XmlFeld> felder, std::string_view tag) {
    for (const XmlFeld& f : felder)
        if (tag == f.tag) return &f;
    return nullptr;
}

// True when every row names a field of `Satz` of a kind its form can carry.
template <class Satz>
constexpr bool FelderPassen(std::span<const XmlFeld> felder) {
    return std::all_of(felder.begin(), felder.end(), [](const XmlFeld& x) {
        if (!GLTyp::HasField(Satz::kFields, x.feld)) return false;
        const GLTyp::FieldInfo* f = GLTyp::FindField(Satz::kFields, x.feld);
        switch (x.form) {
            case XmlForm::Zahl: return f->kind == GLTyp::FieldKind::I16 || f->kind == GLTyp::FieldKind::I32;
            case XmlForm::Dezimal: return f->kind == GLTyp::FieldKind::F64;
            case XmlForm::Datum: return f->kind == GLTyp::FieldKind::I32;
            case XmlForm::Flag:
            case XmlForm::Art: return f->kind == GLTyp::FieldKind::I16;
            default: return f->kind == GLTyp::FieldKind::Text;
        }
    });
}

static_assert(FelderPassen<GLTyp::ADRSatz>(kAdressdaten));
static_assert(FelderPassen<GLTyp::ADRSatz>(kBankverbindung));
static_assert(FelderPassen<GLTyp::ADRSatz>(kZahlungsbedingungen));
static_assert(FelderPassen<GLTyp::ADRSatz>(kQualitaetsmerkmale));
static_assert(FelderPassen<GLTyp::AnspPersSatz>(kAnsprechperson));
static_assert(FelderPassen<GLTyp::KontaktSatz>(kKontakt));
static_assert(std::all_of(std::begin(kZahlungsziele), std::end(kZahlungsziele), [](const XmlZahlungsziel& z) {
    const XmlFeld felder[] = {z.tage, z.prozent};
    return FelderPassen<GLTyp::ADRSatz>(felder);
}));

}  // namespace ADRXml
