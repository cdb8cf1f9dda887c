// A quote of the project copied into a new purchase order, without widgets:
// what the purchase-order list runs once the user has chosen the quote and
// the new number in the copy-source dialog.
//
// The quote is looked up by the number the dialog listed for the chosen
// row, starting at the record it stood at then (another desk may have
// inserted or deleted quotes meanwhile). A quote another user holds or that
// is write-protected is refused with the lock message before anything is
// written. The purchase order then takes the quote's customer as its
// ordering address, its sign, place, surcharges, VAT rate and price
// settings, and every position with its own copies of the long text and the
// calculations (no position stays an alternative; the dialog's two options
// take away the quantities and the quantity calculations); it starts without
// header texts and print settings. Its positions are written and it is
// noted with its quote in the journal (QuellStatusJournal.h) before its
// header is inserted whole by the create step, and only then the quote's
// status alone is set to 1, checked against the quote's lock at that moment.
// A run first sets the status a killed run left unset.
#pragma once

#include <QString>

#include "base/records/DocumentRecords.h"
#include "documents/core/AnbotUebernahme.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/ListenBefehlsTypen.h"

namespace zk {
class Interaction;
}

namespace zk::purchaseorders {

// The run's result and create step (AnbotUebernahme.h), named as the
// purchase-order list has always named them.
using AusAnbotStand = zk::AnbotUebernahmeStand;
using AusAnbotErgebnis = zk::AnbotUebernahmeErgebnis;
using AnlegenSchritt = zk::AnbotUebernahmeAnlegen;

// The run for the choice `wahl` in the current project (gProjekt), over the
// purchase-order list's files `dateien` (kind 3): the quote file is opened
// for the run and closed again. Messages go to `fragen` (nullptr: the
// process-wide interaction).
AusAnbotErgebnis BestellungAusAnbot(zk::ListenDateien& dateien, const zk::AnbotsAuswahl& wahl,
                                    const AnlegenSchritt& anlegen, zk::Interaction* fragen = nullptr);

// The header fields a purchase order takes from quote `anbot`: the ordering
// address (match code, name lines, street, postcode, town lines, country
// code), sign, place of issue, surcharges, VAT rate, currency, price
// display, rounding and discounts; every header-text, positions and print
// chain start becomes 0.
void AnbotFelderUebernehmen(const GLTyp::AnbotKopf& anbot, GLTyp::BestellungKopf& bestellung);

}  // namespace zk::purchaseorders
