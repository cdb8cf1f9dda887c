// The two files of a price list and the routines that open one for work.
//
// A price list is the pair <name>.ZMP (articles, 220-byte records, record 1
// the header PLKopf) and <name>.ZMF (chains: group tables, categories, long
// texts, notes, auxiliary calculations; 128-byte blocks). Opening a list for
// work sets the current price list's decimals and price formats.
#pragma once

#include <QString>

#include "base/records/PriceListRecords.h"

namespace zk::pricelist {

inline constexpr qint16 kZmpSatzLaenge = 220;  // record length of the .ZMP
inline constexpr qint16 kZmfSatzLaenge = 128;  // block length of the .ZMF
inline constexpr qint16 kZmpKeyKind = 102;     // the article key: ArtNr, 14 characters at offset 1
inline constexpr int kArtNrOffset = 1;
inline constexpr int kArtNrLaenge = 14;
inline constexpr qint16 kGruppenZeile = 117;  // line width of the group and category chains
inline constexpr qint16 kTextZeile = 102;     // line width of the article chains

// 1-based positions of the header fields in record 1 (offset + 1).
inline constexpr qint16 kPosPtrRGr = 100;
inline constexpr qint16 kPosWaehrNr = 104;
inline constexpr qint16 kPosPtrWGr = 106;
inline constexpr qint16 kPosPtrKoA = 110;
inline constexpr qint16 kPosNachkomma = 114;
inline constexpr qint16 kPosPtrUstGr = 116;
inline constexpr qint16 kPosWaehrung = 120;
inline constexpr qint16 kPosPtrKat = 123;

// The decimals stored in a header, read as the list uses them: below 2 is 2.
qint16 NachkommaGelesen(qint16 gespeichert);
// The currency code stored in a header, trimmed; blank (or zero bytes) is "EUR".
QString WaehrungGelesen(const QString& gespeichert);
// The owner key of an article's chains: the number padded to 15 characters.
QString KettenSchluessel(const QString& artNr);

// Sets the current price list's decimals and both price formats.
void PreisFormateSetzen(qint16 nachkomma);

// Reads record 1 of an open .ZMP into `kopf`; false (traced) when it
// cannot be read.
bool KopfLesen(qint16 kanal, GLTyp::PLKopf& kopf);
// Reads article record `satzNr` of an open .ZMP; false (traced) when it
// cannot be read.
bool ArtikelLesen(qint16 kanal, qint32 satzNr, GLTyp::PLSatz& satz);

}  // namespace zk::pricelist

namespace modZk4_01 {

// Opens a .ZMP like DB_Open and, when the channel is valid, reads its
// decimals into the current price list's settings (gPrLiNk, gFmtPreis,
// gFmtPreisLeer). A failed open leaves `kanal` at 0 and sets nothing; so
// does a file whose records are not 220 bytes long (said in a message).
bool PreislisteOeffnen(QString& pfad, qint16 modus, qint16& kanal, qint32& last, bool& kanWasOpen);

// The currency code of the open .ZMP of `kanal`, trimmed; blank gives "EUR".
QString PreislistenWaehrung(qint16 kanal);

}  // namespace modZk4_01
