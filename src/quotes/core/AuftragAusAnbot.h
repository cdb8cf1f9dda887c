// The order made from a quote, without widgets: what the order list runs once
// the user has chosen the quote and the new order's number in the copy-source
// dialog.
//
// The quote is looked up by the number the dialog listed for the chosen row,
// starting at the record it stood at then (another desk may have inserted or
// deleted quotes meanwhile). A quote that another user holds or that is
// write-protected is refused with the lock message before anything is
// written. The order then gets the quote's customer, address and commercial
// terms, a head text naming the quote, every position with its own copies of
// the long texts and calculations, and the quote's CRM opportunity; the
// chains are written and the order is noted with its quote in the journal
// (QuellStatusJournal.h) before its header is inserted whole by the create
// step, and only then the quote's status alone is set to "Auftrag" (1),
// checked against the quote's lock at that moment. A run first sets the
// status a killed run left unset.
#pragma once

#include <functional>

#include <QString>

#include "documents/core/AnbotUebernahme.h"
#include "quotes/core/AnbotsBefehle.h"

namespace zk {
class Interaction;
}

namespace zk::quotes {

// The order list's two files: <project>.Z5G (headers, mode 100) and
// <project>.Z5F (chains, mode 200), with their last record and highest block
// as the list knows them; the run keeps both numbers up to date.
struct AuftragsDateien {
    qint16 kopfKanal = 0;
    qint32 letzter = 0;
    qint16 folgeKanal = 0;
    qint32 hoechster = 0;
};

// The run's choice, result and create step (AnbotUebernahme.h), named as
// the order list has always named them.
using zk::AnbotsAuswahl;
using AuftragAnlegenSchritt = zk::AnbotUebernahmeAnlegen;
using AuftragAusAnbotStand = zk::AnbotUebernahmeStand;
using AuftragAusAnbotErgebnis = zk::AnbotUebernahmeErgebnis;

// The number proposed for the new order: the increment of the last order's
// number, "0001" for a file without orders, empty when it does not fit.
QString AuftragsNummerVorschlag(const AuftragsDateien& dateien);

// A create step without the list: refuses an existing number with the
// order's message ("Auftragsnummer ´...´ bereits vorhanden."), else inserts
// the whole header with the order defaults at its sorted place.
AnlegenErgebnis AuftragEinfuegen(AuftragsDateien& dateien, const QString& nummer,
                                 zk::Interaction* fragen = nullptr, const KopfFuellen& fuellen = {});

// The run for the choice `wahl` in the current project (gProjekt): the quote
// file is opened for the run and closed again. Messages go to `fragen`
// (nullptr: the process-wide interaction); the lock message is the one of
// the header locks.
AuftragAusAnbotErgebnis AuftragAusAnbot(AuftragsDateien& dateien, const AnbotsAuswahl& wahl,
                                        const AuftragAnlegenSchritt& anlegen,
                                        zk::Interaction* fragen = nullptr);

// The head text of the order: "Auf der Basis des Anbotes <number> vom <date>"
// with the number without outer blanks and the date "dd.mm.yyyy" (empty for
// day 0), ended by CR LF.
QString AuftragKopfText(const QString& anbotNr, qint32 anbotDatum);

}  // namespace zk::quotes
