// A document made from a quote of the project, without widgets: the run the
// order and the purchase-order lists share once the user has chosen the quote
// and the new number in the copy-source dialog.
//
// The quote is looked up by the number the dialog listed for the chosen row,
// starting at the record it stood at then (another desk may have inserted or
// deleted quotes meanwhile). A quote that another user holds or that is
// write-protected is refused with the lock message before anything is
// written. The kind then completes its new header from the quote (fields,
// chains, positions: AnbotUebernahmeArt::fuellen); the new document is noted
// with its quote in the journal (QuellStatusJournal.h) before its header is
// inserted whole by the list's create step, and only then the quote's status
// alone is set, checked against the quote's lock at that moment. A run first
// sets the status a killed run left unset.
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/ListenBefehlsTypen.h"

namespace zk {

class Interaction;

// What the user chose in the copy-source dialog.
struct AnbotsAuswahl {
    qint32 satzNr = 0;      // the chosen quote's record when the list was read; 0: the list was empty
    QString anbotNr;        // the chosen quote's number as listed
    QString nummer;         // the new document's number as entered
    bool mengen = true;     // the quantities are taken (else every quantity is 0)
    bool mengenBer = true;  // the quantity calculations are taken
};

// The list's create step: makes the document `nummer` with the defaults of
// its kind at its sorted place (the list shows it) or says why not.
// `fuellen` completes the header before it goes in whole (KopfFuellen).
using AnbotUebernahmeAnlegen =
    std::function<AnlegenErgebnis(const QString& nummer, const KopfFuellen& fuellen)>;

// How a run ended.
enum class AnbotUebernahmeStand {
    Nichts,         // no quote chosen or no number: nothing written
    AnbotFehlt,     // the chosen quote is no longer in the file (said so): nothing written
    AnbotGesperrt,  // another user holds the quote or it is write-protected (said so): nothing written
    NichtAngelegt,  // the create step made no document (it said why): nothing written
    Fehler,         // a file failed (the storage layer said so): no document, or the
                    // document whole with its quote not marked (said so)
    Angelegt,       // the document is complete
};

struct AnbotUebernahmeErgebnis {
    AnbotUebernahmeStand stand = AnbotUebernahmeStand::Nichts;
    AnlegenErgebnis neu;         // the create step's result
    bool anbotMarkiert = false;  // the quote's status was set
};

// What the run makes of a quote for one kind.
struct AnbotUebernahmeArt {
    const modZk4_01::DokumentArtInfo& ziel;  // the kind made (its header file in the project)
    qint16 status;                           // the quote's status once the document is in
    int nachtragFehler;                      // the message when the status a killed run left cannot be set
    int markierFehler;                       // the message ({1} document, {2} quote) when marking fails
    QString modul;                           // the trace's unit
    QString wort;                            // "Auftrag": the document in the trace
    // Completes the new header `kopf` (the create step's defaults) from
    // `anbot` as `wahl` asks: its number in the stored form (10 characters,
    // also given back in `nummer`), its fields and chains. The name of the
    // step that failed (the trace names it), nullptr when all went in.
    std::function<const char*(const GLTyp::AnbotKopf& anbot, const AnbotsAuswahl& wahl, QByteArray& kopf,
                              QString& nummer)>
        fuellen;
};

// The run for the choice `wahl` in the current project (gProjekt), the kind's
// header file open on `zielKanal`: the quote file is opened for the run and
// closed again. Messages go to `fragen` (nullptr: the process-wide
// interaction); the lock message is the one of the header locks.
AnbotUebernahmeErgebnis AnbotUebernehmen(const AnbotUebernahmeArt& art, qint16 zielKanal,
                                         const AnbotsAuswahl& wahl, const AnbotUebernahmeAnlegen& anlegen,
                                         zk::Interaction* fragen = nullptr);

}  // namespace zk
