// The two files of a price list and the routines that open one for work.
//
// A price list is the pair <name>.ZMP (articles, 220-byte records, record 1
// the header PLKopf) and <name>.ZMF (chains: group tables, categories, long
// texts, notes, auxiliary calculations; 128-byte blocks). Opening a list for
// work sets the current price list's decimals and price formats.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string_view>

#include "base/records/PriceListRecords.h"

namespace zk::pricelist {

inline constexpr qint16 kZmpSatzLaenge = GLTyp::PLSatz::kSize;  // record length of the .ZMP
inline constexpr qint16 kZmfSatzLaenge = 128;                   // block length of the .ZMF
inline constexpr qint16 kZmpKeyKind = 102;    // the article key: ArtNr, 14 characters at offset 1
inline constexpr qint16 kGruppenZeile = 117;  // line width of the group and category chains
inline constexpr qint16 kTextZeile = 102;     // line width of the article chains
static_assert(GLTyp::PLKopf::kSize == kZmpSatzLaenge, "the header is a record of the .ZMP");

// A field of a .ZMP record as the field routines (DB_WriteByte,
// DB_ReadField) address it: its position counted from 1 and its width, both
// from the record's field table. A name the table lacks does not compile.
struct FeldStelle {
    qint16 pos;
    qint16 laenge;
};
consteval FeldStelle Stelle(std::span<const GLTyp::FieldInfo> felder, std::string_view name) {
    const GLTyp::FieldInfo& f = *GLTyp::FindField(felder, name);
    return {static_cast<qint16>(f.offset + 1), static_cast<qint16>(f.width)};
}

// The article key, from 0 (as the key checks count): the number in ArtNr.
inline constexpr const GLTyp::FieldInfo& kArtNrFeld = *GLTyp::FindField(GLTyp::PLSatz::kFields, "ArtNr");
inline constexpr int kArtNrOffset = kArtNrFeld.offset;
inline constexpr int kArtNrLaenge = kArtNrFeld.width;
static_assert(kArtNrOffset == 1 && kArtNrLaenge == 14, "the key kind 102 takes 14 characters at offset 1");
// The short text, which the article search reads from the raw records.
inline constexpr const GLTyp::FieldInfo& kArtBezFeld = *GLTyp::FindField(GLTyp::PLSatz::kFields, "ArtBez");

// The header fields of record 1.
inline constexpr FeldStelle kKopfPtrRGr = Stelle(GLTyp::PLKopf::kFields, "PtrRGr");
inline constexpr FeldStelle kKopfWaehrNr = Stelle(GLTyp::PLKopf::kFields, "WaehrNr");
inline constexpr FeldStelle kKopfPtrWGr = Stelle(GLTyp::PLKopf::kFields, "PtrWGr");
inline constexpr FeldStelle kKopfNachkomma = Stelle(GLTyp::PLKopf::kFields, "Nachkomma");
inline constexpr FeldStelle kKopfPtrUstGr = Stelle(GLTyp::PLKopf::kFields, "PtrUstGr");
inline constexpr FeldStelle kKopfWaehrung = Stelle(GLTyp::PLKopf::kFields, "Waehrung");
inline constexpr FeldStelle kKopfPtrKat = Stelle(GLTyp::PLKopf::kFields, "PtrKat");

// The decimals stored in a header, read as the list uses them: below 2 is 2.
qint16 NachkommaGelesen(qint16 gespeichert);
// The currency code stored in a header, trimmed; blank (or zero bytes) is "EUR".
QString WaehrungGelesen(const QString& gespeichert);
// The owner key of an article's chains: the number padded to 15 characters.
QString KettenSchluessel(const QString& artNr);

// Sets the current price list's decimals and both price formats.
void PreisFormateSetzen(qint16 nachkomma);

// The list a chosen path names: the path without the extension .ZMP or .ZMF
// (any case); other points belong to the name.
QString ListeVon(const QString& gewaehlt);
// The folder a chooser for a price list starts in: that of the current
// price list; without one, the projects folder.
QString ListenOrdner();
// True when the list the user named `gewaehlt` exists, whatever case its
// extension has.
bool ListeVorhanden(const QString& gewaehlt);

// Creates the list the user named `gewaehlt` (a path with or without the
// extension .ZMP or .ZMF): its .ZMP, holding the header alone with the
// currency number 4 of a new list, and its empty .ZMF. An existing list is
// never overwritten (ListeVorhanden).
// The list's path without extension when it was created, nothing otherwise.
std::optional<QString> ListeAnlegen(const QString& gewaehlt);

// Reads record 1 of an open .ZMP into `kopf`; false (traced) when it
// cannot be read.
bool KopfLesen(qint16 kanal, GLTyp::PLKopf& kopf);
// Reads article record `satzNr` of an open .ZMP; false (traced) when it
// cannot be read.
bool ArtikelLesen(qint16 kanal, qint32 satzNr, GLTyp::PLSatz& satz);

}  // namespace zk::pricelist

namespace modZk4_01 {

// Opens a .ZMP like DB_Open, through the pair's open that waits for or
// finishes a replacement (PaarDateiOeffnen.h), and, when the channel is valid, reads its
// decimals into the current price list's settings (gPrLiNk, gFmtPreis,
// gFmtPreisLeer). A failed open leaves `kanal` at 0 and sets nothing; so
// does a file whose records are not 220 bytes long (said in a message).
bool PreislisteOeffnen(QString& pfad, qint16 modus, qint16& kanal, qint32& last, bool& kanWasOpen);

// The currency code of the open .ZMP of `kanal`, trimmed; blank gives "EUR".
QString PreislistenWaehrung(qint16 kanal);

}  // namespace modZk4_01
