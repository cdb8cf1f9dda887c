// Putting new goods-group and cost-type numbers of one article into the
// position lines of the current project's quotes, invoices and purchase
// orders.
//
// The run walks the blocks of the project's continuation file .Z5F once, in
// block order, without following chains: a block of a quote ("A"), invoice
// ("R") or purchase-order ("B") positions chain whose article number equals
// the chosen one gets the new numbers. Each such block is re-read, tested and
// written under its record's lock, so a line another desk saves meanwhile is
// never overwritten with the old one. The blocks of a document that is
// write-protected or edited by another user are left as they are and the
// document is named in the result.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

#include "base/records/DocumentRecords.h"
#include "base/storage/ChainFormat.h"
#include "grid/core/Tq4ArrayViewerLogik.h"

namespace zk::pricelist::PositionsBlock {

// The layout of a position block of the project's .Z5F (160 bytes): the
// chain letter, the owner key (the document number), then the position line.
inline constexpr int kLaenge = 160;
inline constexpr int kArt = ChainFormat::kLetter;
inline constexpr int kSchluessel = ChainFormat::kKey;
inline constexpr int kSchluesselLaenge = 10;
inline constexpr int kZeile = kSchluessel + kSchluesselLaenge;
consteval int Feld(std::string_view name) {
    return kZeile + GLTyp::FindField(GLTyp::PosSatz::kFields, name)->offset;
}

}  // namespace zk::pricelist::PositionsBlock

class Zk4WGR_KOA_ChangeLogik {
public:
    static constexpr int kBlockLaenge = zk::pricelist::PositionsBlock::kLaenge;
    static constexpr int kArtOffset = zk::pricelist::PositionsBlock::kArt;
    static constexpr int kSchluesselOffset = zk::pricelist::PositionsBlock::kSchluessel;
    static constexpr int kSchluesselLaenge = zk::pricelist::PositionsBlock::kSchluesselLaenge;
    static constexpr int kZeileOffset = zk::pricelist::PositionsBlock::kZeile;
    static constexpr int kArtNrOffset = zk::pricelist::PositionsBlock::Feld("ArtNr");
    static constexpr int kArtNrLaenge = GLTyp::FindField(GLTyp::PosSatz::kFields, "ArtNr")->width;
    static constexpr int kWGrOffset = zk::pricelist::PositionsBlock::Feld("WGr");
    static constexpr int kKoAOffset = zk::pricelist::PositionsBlock::Feld("KoA");

    // What the user typed: the article number and the two new numbers as text.
    struct Eingabe {
        QString artNr;
        QString wgr;
        QString koa;
    };
    // The run the input asks for, or the reason it is refused.
    struct Auftrag {
        QString artNr;   // trimmed, never empty
        qint16 wgr = 0;  // 0: goods group left as it is
        qint16 koa = 0;  // 0: cost type left as it is
    };
    // Checks the input: an empty article number is refused (it would match
    // every text and sum row), and so is a number too large for an Integer.
    // A text that is no number gives 0. On refusal `fehler` says why.
    static bool Pruefen(const Eingabe& eingabe, Auftrag& auftrag, QString& fehler);

    // The question before the run: the article and the new numbers.
    static QString Frage(const Auftrag& auftrag);

    struct Ergebnis {
        bool ok = true;            // false: the file could not be opened, read or written
        qint32 geaendert = 0;      // lines written with the new numbers
        qint32 uebersprungen = 0;  // matching lines of protected or held documents
        QStringList dokumente;     // those documents, "Rechnung 0002", once each
    };
    // The report after the run.
    static QString Bericht(const Ergebnis& ergebnis);

    // Called with each block number before it is read (from 2 to `letzter`).
    using Fortschritt = std::function<void(qint32 block, qint32 letzter)>;

    // Runs `auftrag` over the .Z5F of project `projekt` (path without
    // extension). Storage failures are shown by the storage layer; the run
    // stops at the first and reports ok false with what it did so far. A
    // project without a .Z5F has nothing to change (none is created).
    static Ergebnis Ersetzen(const QString& projekt, const Auftrag& auftrag,
                             const Fortschritt& fortschritt = {});

    // The pick list of F2 in a number box: the goods groups ("w", chain start
    // PtrWGr) or the cost types ("k", PtrKoA) of the open price list, number
    // padded to 12 characters and name. Empty when the table holds no line.
    struct Gruppen {
        QString caption;
        zk::grid::WerteFeld werte;
        QStringList nummern;  // the number each row puts into the box
        bool leer() const { return nummern.isEmpty(); }
        // The number of row `elemNr` of the viewer; empty outside the list.
        QString nummer(qint32 elemNr) const;
    };
    static Gruppen GruppenLesen(qint16 zmpKanal, qint16 zmfKanal, qint32& zmfLetzter, bool kostenarten);
};
