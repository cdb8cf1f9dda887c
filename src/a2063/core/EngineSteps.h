// The steps the exchange engine calls at fixed points of its runs, one
// table per engine so a test can put its own in. The defaults work on the
// current project's bill-of-quantities files.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QString>

#include "a2063/core/Zusatzangebote.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

// The bill of quantities opened by the LV open step.
struct LVKanal {
    qint16 kanal = -1;  // -1 when the file could not be opened
    qint32 letzterSatz = 0;
    bool warOffen = false;
};

struct EngineSteps {
    // Opens the current project's ".PLV" with the storage mode `modus`;
    // never creates a missing file.
    std::function<LVKanal(qint16 modus)> lvOeffnen;
    // The full short text of a position record, read from the project's
    // ".PLT" on channel `pltKanal` (highest block `hoechster`).
    std::function<QString(const GLTyp::LVPosSatz& satz, qint16 pltKanal, qint32& hoechster)> kurztext;
    // Puts a full short text into a position record: its first 43
    // characters into the record, the rest as its chain.
    std::function<bool(GLTyp::LVPosSatz& satz, const QString& kurztext, qint16 pltKanal, qint32& hoechster)>
        kurztextSchreiben;
    // The quantity-version table of a position (MengenVersionen.h).
    std::function<bool(const GLTyp::LVPosSatz& satz, qint16 pltKanal, qint32& hoechster,
                       std::vector<GLTyp::ZahlenSatz>& eintraege)>
        mengenVersionenLesen;
    std::function<bool(GLTyp::LVPosSatz& satz, const std::vector<GLTyp::ZahlenSatz>& eintraege,
                       qint16 pltKanal, qint32& hoechster)>
        mengenVersionenSchreiben;
    // The additional-offer register of the project at `projekt`: mode 1
    // reads the rows written last from the chain at `kopf`, mode 2 writes
    // `zeilen` there and sets `kopf` (Zusatzangebote.h).
    std::function<bool(qint16 modus, const QString& projekt, std::vector<Zusatzangebot>& zeilen,
                       qint32& kopf)>
        zusatzangebote;
    // Inserts a blank position record with a number into the ".PLV" open on
    // the channel; its record number, 0 when the file is in use
    // (NeuePosition.h).
    std::function<qint32(qint16 kanal, const QString& posNr)> neuePosition;

    // The prices one bidder gives the record `satzNr` of the ".PLV" open on
    // `plvKanal`, from the bidder file (".PVF") open on `pvfKanal`: amounts
    // 1 to 6 of `betraege` (1 and 2 the components, 5 the undivided price)
    // and the bidder's text. The default gives nothing.
    std::function<void(qint32 satzNr, qint16 plvKanal, qint16 bieterNr, qint16 pvfKanal, qint32 pvfLetzter,
                       qint16 pvfLaenge, std::array<double, 7>& betraege, QString& text)>
        bieterWerte;

    // The table of the defaults.
    static EngineSteps standard();
};

// The default LV open step: gProjekt & ".PLV" through DB_Open.
LVKanal LVOeffnen(qint16 modus);

// The default short-text step: the record's 43 characters followed by its
// chain "K" (head at offset 217, lines of 103, owner key the position
// number), trailing blanks removed. A chain that cannot be read leaves the
// 43 characters (the storage layer has reported why).
QString LVKurztext(const GLTyp::LVPosSatz& satz, qint16 pltKanal, qint32& hoechster);

// The default position-write step: the characters beyond the 43rd as chain
// "K" (the record's chain reused), its head into the record's offset 217, 0
// when there are none. False when the chain could not be written; the
// record then keeps its old chain head.
bool LVKurztextSchreiben(GLTyp::LVPosSatz& satz, const QString& kurztext, qint16 pltKanal, qint32& hoechster);

// The default register step: mode 1 reads, mode 2 writes; any other mode
// does nothing and fails.
bool ZusatzangeboteRegister(qint16 modus, const QString& projekt, std::vector<Zusatzangebot>& zeilen,
                            qint32& kopf);

inline constexpr qint16 kKurztextZeile = 103;
inline constexpr qsizetype kKurztextImSatz = 43;

}  // namespace zk::a2063
