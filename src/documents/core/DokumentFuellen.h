// Filling a document that has no positions yet with rows built elsewhere (a
// bill of quantities taken over, a data carrier read in).
//
// The rows go into the project's `.Z5F` as the document's positions chain;
// then the header, found again by its number under the record's write lock
// (another copy may have moved it meanwhile), gets the chain's first block.
// Nothing else of the header changes. A header that another user holds or
// that is write-protected, or that has gained positions meanwhile, is not
// written.
#pragma once

#include <QList>
#include <QString>

#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"

namespace modZk4_01 {
class LangtextFormatierer;
}

namespace DokumentFuellen {

// The most rows a filled document holds, its closing row included.
inline constexpr qint16 kMaxZeilen = 999;

// The kind of list letter `buchstabe` ("A", "R", "G", ...), or nullptr.
const modZk4_01::DokumentArtInfo* ArtVonBuchstabe(const QString& buchstabe);

// The header at `satzNr` of the open header file `kanal` as the file holds
// it; empty after a failed read.
QByteArray KopfLesen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32 satzNr);

// True when the current user may write a header with lock field `sperre`
// (free or his own); no message.
bool SperreErlaubt(const QString& sperre);

// The closing row of a filled document: "SG", "GESAMTSUMME".
inline GLTyp::PosSatz SchlussZeile() {
    GLTyp::PosSatz p;
    modZk4_01::PositionLeeren(p);
    p.ZTyp = QStringLiteral("SG");
    p.ArtBez = BIBModul01::PadRight(QStringLiteral("GESAMTSUMME"), 43);
    return p;
}

// Formats `text` as a position long text (margins on) and writes it as a new
// "t" chain into the `.Z5F`; `ptrTx` receives its first block. False when the
// storage layer refused the text or failed (it has said why).
bool LangtextSpeichern(modZk4_01::LangtextFormatierer& formatierer, const QString& text, qint16& folgeKanal,
                       qint32& hoechster, qint32& ptrTx);

// Writes rows 1 .. `anzahl` of `zeilen` as the positions chain of document
// `nummer` of kind `art` into the `.Z5F`; `start` receives its first block
// (0 for no rows). The header is not touched: a new document takes `start`
// into its header before it goes in whole. False when the storage layer
// failed (it has said why).
bool PositionenSchreiben(const modZk4_01::DokumentArtInfo& art, const QString& nummer, qint16& folgeKanal,
                         qint32& hoechster, QList<GLTyp::PosSatz>& zeilen, qint16 anzahl, qint32& start);

// What became of the entry of the rows.
enum class Eintrag {
    Geschrieben,  // the chain and the header's start of it are written
    Gesperrt,     // another user holds the header or it is protected (message shown)
    Vorhanden,    // the header has positions by now: nothing entered
    Fehlt,        // no header holds the number any more
    Fehler,       // the chain or the header could not be written (the storage layer said why)
};

// Writes rows 1 .. `anzahl` of `zeilen` as the positions chain of document
// `nummer` (new blocks) and enters its first block into the header of that
// number that `satzNr` held; `satzNr` follows the header when it moved.
Eintrag PositionenEintragen(const modZk4_01::DokumentArtInfo& art, const QString& nummer, qint16 kopfKanal,
                            qint32& satzNr, qint16& folgeKanal, qint32& hoechster,
                            QList<GLTyp::PosSatz>& zeilen, qint16 anzahl);

}  // namespace DokumentFuellen
