// The invoice made from a quote or an order ("Anbot kopieren", "Auftrag
// kopieren" of the invoice list), without widgets: what the list runs once
// the user has chosen the source and the new invoice's number in the
// copy-source dialog.
//
// The source is found by the number the dialog listed for the chosen row,
// starting at the record it stood at then. A source another user holds or
// that is write-protected is refused with the lock message before anything
// is written. The invoice gets the source's customer, address, VAT number
// and commercial terms, for a quote its number as the base quote, the
// positions with their own chains by the two options, a line naming the
// source in the text the user chose, and the cash-discount terms of the
// customer's address as print options 18 to 23. Its header is inserted whole
// by the numbering rule; only then the source's status alone is set to 1.
#pragma once

#include <QString>

#include "base/records/DocumentRecords.h"
#include "invoices/core/RechnungenBefehle.h"

namespace zk::invoices {

// What the user chose in the copy-source dialog.
struct QuellAuswahl {
    qint16 quellArt = 1;    // modZk4_01::DokumentArt: Anbot (1) or Auftrag (6)
    qint32 satzNr = 0;      // the chosen document's record when the list was read; 0: the list was empty
    QString quellNr;        // its number as listed
    QString nummer;         // the new invoice's number as entered
    bool mengen = true;     // the quantities are taken (else every quantity is 0)
    bool mengenBer = true;  // the quantity calculations are taken
    qint32 textFeld = -1;   // the text the source line goes into: 0 "f", 1 "l", 2 "v", 3 "r"; -1 none
};

enum class RechnungAusDokumentStand {
    Nichts,          // no source chosen or no number: nothing written
    QuelleFehlt,     // the source is no longer in its file (said so): nothing written
    QuelleGesperrt,  // another user holds the source or it is write-protected (said so): nothing written
    NichtAngelegt,   // the numbering refused the number (said so): nothing written
    Fehler,          // a file failed (the storage layer said so)
    Angelegt,        // the invoice is complete
};

struct RechnungAusDokumentErgebnis {
    RechnungAusDokumentStand stand = RechnungAusDokumentStand::Nichts;
    zk::AnlegenErgebnis neu;
    bool quelleMarkiert = false;  // the source's status was set to 1
};

// The line the source leaves in the chosen text: "Anbot " or "Auftrag " and
// its number without outer blanks.
QString QuellTextZeile(qint16 quellArt, const QString& quellNr);

// The header fields an invoice takes from a quote or an order, onto `kopf`.
void FelderUebernehmen(const GLTyp::AnbotKopf& anbot, GLTyp::RechnungKopf& kopf);
void FelderUebernehmen(const GLTyp::AuftragKopf& auftrag, GLTyp::RechnungKopf& kopf);

// The run for the choice `wahl` in the list's project (the source file is
// opened for the run); the invoice is made by `befehle` over the list's files.
RechnungAusDokumentErgebnis RechnungAusDokument(RechnungenBefehle& befehle, const QuellAuswahl& wahl,
                                                zk::Interaction* fragen = nullptr);

}  // namespace zk::invoices
