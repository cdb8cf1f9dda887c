#include "documents/core/DokumentArten.h"

#include <string_view>

#include "base/records/DocumentRecords.h"

namespace modZk4_01 {

namespace DokumentArtenDetail {

using GLTyp::FieldInfo;
using R = KopfRolle;

// The field `name` of header record `Kopf`; a name the record lacks does not compile.
template <class Kopf>
consteval const FieldInfo* F(std::string_view name) {
    if (!GLTyp::HasField(Kopf::kFields, name)) throw "the header record has no field of that name";
    return GLTyp::FindField(Kopf::kFields, name);
}

struct RollenFeld {
    KopfRolle rolle;
    std::string_view feld;
};

template <class Kopf, std::size_t N>
consteval std::array<const FieldInfo*, kKopfRollen> Rollen(const RollenFeld (&liste)[N]) {
    std::array<const FieldInfo*, kKopfRollen> rollen{};
    for (const RollenFeld& r : liste) rollen[std::size_t(r.rolle)] = F<Kopf>(r.feld);
    return rollen;
}

template <class Kopf, void (*Leeren)(Kopf&)>
QByteArray Leer() {
    Kopf k;
    Leeren(k);
    return k.toBytes();
}

using GLTyp::AnbotKopf;
using GLTyp::AuftragKopf;
using GLTyp::BestellungKopf;
using GLTyp::LieferscheinKopf;
using GLTyp::RechnungKopf;
using GLTyp::TerminKopf;

constexpr qint16 kText = kTextKettenBreite;
constexpr qint16 kDaten = kDatenKettenBreite;

// clang-format off
constexpr DokumentKette kAnbotKetten[] = {
    {F<AnbotKopf>("PtrTxA"), "a", kText, 1000, true, false, true},
    {F<AnbotKopf>("PtrNotiz"), "n", kText, 1000, true, false, true},
    {F<AnbotKopf>("PtrPos"), "A", 0, 0, true, true, true},
    {F<AnbotKopf>("PtrDrOpt"), " ", kDaten, 2, false, false, true},
    {F<AnbotKopf>("PtrDrForm"), " ", kDaten, 1, false, false, true},
    {F<AnbotKopf>("PtrGlob"), "g", kDaten, 30, false, false, true},
    {F<AnbotKopf>("PtrCRM"), " ", kDaten, 1, false, false, false},
};
constexpr DokumentKette kRechnungKetten[] = {
    {F<RechnungKopf>("PtrTxF"), "f", kText, 500, true, false, true},
    {F<RechnungKopf>("PtrTxL"), "l", kText, 500, true, false, true},
    {F<RechnungKopf>("PtrTxV"), "v", kText, 500, true, false, true},
    {F<RechnungKopf>("PtrTxR"), "r", kText, 500, true, false, true},
    {F<RechnungKopf>("PtrKd"), " ", kDaten, 10, false, false, true},
    {F<RechnungKopf>("PtrPos"), "R", 0, 0, true, true, true},
    {F<RechnungKopf>("PtrDrOpt"), " ", kDaten, 2, false, false, true},
    {F<RechnungKopf>("PtrDrForm"), " ", kDaten, 1, false, false, true},
    {F<RechnungKopf>("PtrCRM"), " ", kDaten, 1, false, false, false},
};
constexpr DokumentKette kBestellungKetten[] = {
    {F<BestellungKopf>("PtrTxI"), "i", kText, 500, true, false, true},
    {F<BestellungKopf>("PtrTxB"), "b", kText, 500, true, false, true},
    {F<BestellungKopf>("PtrTxO"), "o", kText, 500, true, false, true},
    {F<BestellungKopf>("PtrPos"), "B", 0, 0, true, true, true},
    {F<BestellungKopf>("PtrDrOpt"), " ", kDaten, 2, false, false, true},
    {F<BestellungKopf>("PtrDrForm"), " ", kDaten, 1, false, false, true},
};
constexpr DokumentKette kLieferscheinKetten[] = {
    {F<LieferscheinKopf>("PtrPos"), "L", 0, 0, true, true, true},
    {F<LieferscheinKopf>("PtrDrOpt"), " ", kDaten, 2, false, false, true},
    {F<LieferscheinKopf>("PtrDrForm"), " ", kDaten, 1, false, false, true},
};
constexpr DokumentKette kTerminKetten[] = {
    {F<TerminKopf>("PtrTxU"), "u", kText, 0, true, false, true},
};
constexpr DokumentKette kAuftragKetten[] = {
    {F<AuftragKopf>("PtrTxD"), "d", kText, 1000, true, false, true},
    {F<AuftragKopf>("PtrTxE"), "e", kText, 1000, true, false, true},
    {F<AuftragKopf>("PtrPos"), "G", 0, 0, true, true, true},
    {F<AuftragKopf>("PtrDrOpt"), " ", kDaten, 2, false, false, true},
    {F<AuftragKopf>("PtrDrForm"), " ", kDaten, 1, false, false, true},
    {F<AuftragKopf>("PtrCRM"), " ", kDaten, 1, false, false, false},
};

constexpr DokumentArtInfo kArten[] = {
    {DokumentArt::Anbot, ".Z5A", AnbotKopf::kSize, 100, "A", "A", "Angebot", "Anbote", "kein Angebot,",
     "das erste Angebot", "Anbotnummer", "Zk4AnbotsListeFrm", "Anbot", "Das aktuelle Anbot",
     AnbotKopf::kFields,
     Rollen<AnbotKopf>({{R::Nr, "Nr"}, {R::Titel, "Tit"}, {R::Datum, "Dat"}, {R::KdNr, "KdNr"},
                        {R::Name1, "Adr1"}, {R::Name2, "Adr2"}, {R::Name3, "Adr3"}, {R::Name4, "Adr4"},
                        {R::Strasse, "Str"}, {R::Plz, "Plz"}, {R::Ort1, "Ort1"}, {R::Ort2, "Ort2"},
                        {R::Land, "LandID"}, {R::Zeichen, "Zei"}, {R::AusstellOrt, "AOrt"},
                        {R::Mwst, "Mwst"}, {R::Waehrung, "Waeh"}, {R::Preisanzeige, "pa"},
                        {R::Rundung, "Rund"}, {R::Betrag, "Bet"}, {R::FremdWaehrung, "FWaeh"},
                        {R::Sperre, "Lock"}, {R::Bits, "Bit"}, {R::Positionen, "PtrPos"},
                        {R::DruckOptionen, "PtrDrOpt"}, {R::DruckForm, "PtrDrForm"},
                        {R::Variablen, "PtrGlob"}, {R::Crm, "PtrCRM"}}),
     kAnbotKetten, &Leer<AnbotKopf, AnbotKopfLeeren>},
    {DokumentArt::Rechnung, ".Z5R", RechnungKopf::kSize, 101, "R", "R", "Rechnung", "Rechnungen",
     "keine Rechnung,", "die erste Rechnung", "Rechnungsnummer", "Zk4RechListeFrm", "Rechnung",
     "Die aktuelle Rechnung", RechnungKopf::kFields,
     Rollen<RechnungKopf>({{R::Nr, "Nr"}, {R::Titel, "Tit"}, {R::Datum, "Dat"}, {R::KdNr, "KdNr"},
                           {R::Name1, "RAdr1"}, {R::Name2, "RAdr2"}, {R::Name3, "RAdr3"}, {R::Name4, "RAdr4"},
                           {R::Strasse, "RStr"}, {R::Plz, "RPlz"}, {R::Ort1, "ROrt1"}, {R::Ort2, "ROrt2"},
                           {R::Land, "RLndCode"}, {R::Zeichen, "Zei"}, {R::AusstellOrt, "Ort"},
                           {R::Mwst, "Mwst"}, {R::Waehrung, "Waeh"}, {R::Preisanzeige, "pa"},
                           {R::Rundung, "Rund"}, {R::Betrag, "RBet"}, {R::Bezahlt, "ZBet"},
                           {R::FremdWaehrung, "FWaeh"}, {R::Sperre, "Lock"}, {R::Bits, "Bit"},
                           {R::Positionen, "PtrPos"}, {R::DruckOptionen, "PtrDrOpt"},
                           {R::DruckForm, "PtrDrForm"}, {R::Crm, "PtrCRM"}}),
     kRechnungKetten, &Leer<RechnungKopf, RechnungKopfLeeren>},
    {DokumentArt::Bestellung, ".Z5B", BestellungKopf::kSize, 103, "B", "B", "Bestellung", "Bestellungen",
     "keine Bestellung,", "die erste Bestellung", "Bestellungsnummer", "Zk4BestListeFrm", "Bestellung",
     "Die aktuelle Bestellung", BestellungKopf::kFields,
     Rollen<BestellungKopf>({{R::Nr, "Nr"}, {R::Titel, "Tit"}, {R::Datum, "Dat"}, {R::KdNr, "KdNr"},
                             {R::Name1, "Adr1"}, {R::Name2, "Adr2"}, {R::Name3, "Adr3"},
                             {R::Strasse, "Str"}, {R::Plz, "Plz"}, {R::Ort1, "Ort1"}, {R::Ort2, "Ort2"},
                             {R::Land, "LandID"}, {R::Zeichen, "Zei"}, {R::AusstellOrt, "AOrt"},
                             {R::Mwst, "Mwst"}, {R::Waehrung, "Waeh"}, {R::Preisanzeige, "pa"},
                             {R::Rundung, "Rund"}, {R::Betrag, "Bet"}, {R::FremdWaehrung, "FWaeh"},
                             {R::Sperre, "Lock"}, {R::Positionen, "PtrPos"}, {R::DruckOptionen, "PtrDrOpt"},
                             {R::DruckForm, "PtrDrForm"}}),
     kBestellungKetten, &Leer<BestellungKopf, BestellungKopfLeeren>},
    {DokumentArt::Lieferschein, ".Z5L", LieferscheinKopf::kSize, 104, "L", "", "Lieferschein",
     "Lieferscheine", "keinen Lieferschein,", "den ersten Lieferschein", "Lieferscheinnummer",
     "Zk4LiefListeFrm", "", "", LieferscheinKopf::kFields,
     Rollen<LieferscheinKopf>({{R::Nr, "Nr"}, {R::Datum, "Dat"}, {R::KdNr, "AKdNr"}, {R::Name1, "AAdr1"},
                               {R::Name2, "AAdr2"}, {R::Name3, "AAdr3"}, {R::Strasse, "AStr"},
                               {R::Plz, "APlz"}, {R::Ort1, "AOrt1"}, {R::Ort2, "AOrt2"},
                               {R::Land, "ALandID"}, {R::Bits, "Bit"}, {R::Positionen, "PtrPos"},
                               {R::DruckOptionen, "PtrDrOpt"}, {R::DruckForm, "PtrDrForm"}}),
     kLieferscheinKetten, &Leer<LieferscheinKopf, LieferscheinKopfLeeren>},
    {DokumentArt::Termin, ".Z5T", TerminKopf::kSize, 105, "", "", "Termin", "Termine", "keinen Termin,",
     "einen Termin", "Terminnummer", "Zk4TerminListeFrm", "", "", TerminKopf::kFields,
     Rollen<TerminKopf>({{R::Nr, "Nr"}, {R::Datum, "ADat"}, {R::Zeit, "AZeit"}, {R::KdNr, "KdNr"},
                         {R::Name1, "Name1"}, {R::Name2, "Name2"}, {R::Name3, "Name3"}, {R::Strasse, "Str"},
                         {R::Plz, "Plz"}, {R::Ort1, "Ort1"}, {R::Ort2, "Ort2"}, {R::Land, "LandID"},
                         {R::Zeichen, "Zei"}}),
     kTerminKetten, &Leer<TerminKopf, TerminKopfLeeren>},
    {DokumentArt::Auftrag, ".Z5G", AuftragKopf::kSize, 106, "G", "G", "Auftrag", "Aufträge",
     "keinen Auftrag,", "den ersten Auftrag", "Auftragnummer", "Zk4AuftragsListeFrm", "Auftrag",
     "Der aktuelle Auftrag", AuftragKopf::kFields,
     Rollen<AuftragKopf>({{R::Nr, "Nr"}, {R::Titel, "Tit"}, {R::Datum, "Dat"}, {R::KdNr, "KdNr"},
                          {R::Name1, "Adr1"}, {R::Name2, "Adr2"}, {R::Name3, "Adr3"}, {R::Name4, "Adr4"},
                          {R::Strasse, "Str"}, {R::Plz, "Plz"}, {R::Ort1, "Ort1"}, {R::Ort2, "Ort2"},
                          {R::Land, "LandID"}, {R::Zeichen, "Zei"}, {R::AusstellOrt, "AOrt"},
                          {R::Mwst, "Mwst"}, {R::Waehrung, "Waeh"}, {R::Preisanzeige, "pa"},
                          {R::Rundung, "Rund"}, {R::Betrag, "Bet"}, {R::FremdWaehrung, "FWaeh"},
                          {R::Sperre, "Lock"}, {R::Bits, "Bit"}, {R::Positionen, "PtrPos"},
                          {R::DruckOptionen, "PtrDrOpt"}, {R::DruckForm, "PtrDrForm"}, {R::Crm, "PtrCRM"}}),
     kAuftragKetten, &Leer<AuftragKopf, AuftragKopfLeeren>},
};
// clang-format on

}  // namespace DokumentArtenDetail

std::span<const DokumentArtInfo> DokumentArten() { return DokumentArtenDetail::kArten; }

const DokumentArtInfo* DokumentArtVon(qint16 art) {
    for (const DokumentArtInfo& a : DokumentArtenDetail::kArten)
        if (a.art == art) return &a;
    return nullptr;
}

const DokumentArtInfo* DokumentArtVonSchluessel(qint16 schluesselArt) {
    for (const DokumentArtInfo& a : DokumentArtenDetail::kArten)
        if (a.schluesselArt == schluesselArt) return &a;
    return nullptr;
}

const DokumentArtInfo* DokumentArtVonSperre(const QString& buchstabe) {
    for (const DokumentArtInfo& a : DokumentArtenDetail::kArten)
        if (*a.sperre != '\0' && buchstabe == QLatin1String(a.sperre)) return &a;
    return nullptr;
}

}  // namespace modZk4_01
