// The commands of the invoice list without its widgets: create an invoice,
// copy one with all its chains, delete one or several under the invoicing
// law, and switch the law.
//
// Every new invoice gets its number by the project's numbering
// (documents/core/RechnungsNummer.h): the header goes into the file whole,
// in one locked step, after the chains it owns were written; with the law
// on only the number after the highest one is taken. A delete under the law
// takes only the file's last invoice, and only while it is not sent; the
// check runs under the deletion's lock. Each invoice created or deleted is
// written to the user-action log (902, 901).
//
// The window holds the files (zk::ListenDateien with the invoice
// kind) and passes the rows the user pointed at, as record number and
// invoice number; every read by such a number checks the number at that
// record under its lock. The steps every document list runs alike (the
// checked read and delete, the chain copy, the print options of a new
// header) come from zk::DokumentListenBefehle; the numbering, the law and
// the log are the invoice's own.
#pragma once

#include <vector>

#include <QString>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/ListenBefehlsTypen.h"

namespace zk::invoices {

// What a delete came to: that of every list, and whether the law refused.
struct RechnungenLoeschErgebnis : zk::LoeschErgebnis {
    bool gesetz = false;  // refused by the invoicing law (said so)
};

class RechnungenBefehle : protected zk::DokumentListenBefehle {
public:
    // `dateien.art` is set to the invoice kind.
    explicit RechnungenBefehle(zk::ListenDateien& dateien, zk::BefehlsUmgebung umgebung = {});

    // --- numbering ----------------------------------------------------------
    QString NummerVorschlag() const;
    // Asks for the number (window title `caption`, the proposal given).
    QString NummerFragen(const QString& caption) const;
    // Inserts the whole header `kopf` under `nummer` by the numbering rule,
    // logs 902 after success and keeps the list's last record current; the
    // number of the empty first invoice the list's gate made takes its
    // place instead, and is the proposal meanwhile (LeereErsteRechnung.h).
    zk::AnlegenErgebnis KopfEinfuegen(const QString& nummer, const GLTyp::RechnungKopf& kopf);

    // --- create -------------------------------------------------------------
    // The new header for `nummer`: the invoice defaults, today's date and
    // print options 5 and 30 as 0 (a print-options chain of its own).
    GLTyp::RechnungKopf NeuerKopf(const QString& nummer);
    // Asks for the number and inserts the new header, completed by `fuellen`
    // before it goes in whole (KopfFuellen). With the law on a number not due
    // is refused before `fuellen` runs.
    zk::AnlegenErgebnis RechnungAnlegen(const QString& caption = QStringLiteral("Rechnung anlegen"),
                                        const zk::KopfFuellen& fuellen = {});
    // The create step without the question.
    zk::AnlegenErgebnis NummerAnlegen(const QString& nummer, const zk::KopfFuellen& fuellen = {});

    // --- copy ---------------------------------------------------------------
    // Copies the invoice of `quelle` into a new invoice whose number the user
    // gives: every chain duplicated, then the resets of a new invoice
    // (`Dat2`, `ZBet`, `SKo`, `PDat`, `IDat`, `ManMa`, `ManStuf`, `ManDat`,
    // `VersFlag` 0, not cancelled, no CRM link), today's date, the user's
    // sign, no lock.
    zk::KopieErgebnis RechnungKopieren(const zk::ListenZeile& quelle);
    // The resets of a copy on `kopf`.
    static void KopieZuruecksetzen(GLTyp::RechnungKopf& kopf, qint32 heute, const QString& zeichen);

    // --- delete -------------------------------------------------------------
    // Asks and deletes `aktiv` (at most one row marked) or every row of
    // `markiert`, as the quote list does; with the law on only a single
    // invoice that is the file's last and not sent, checked under the
    // deletion's lock. The count is read afresh afterwards, never written back.
    RechnungenLoeschErgebnis RechnungenLoeschen(const zk::ListenZeile& aktiv,
                                                const std::vector<zk::ListenZeile>& markiert);

    // --- invoicing law ------------------------------------------------------
    bool GesetzEin() const;
    // Writes the switch (-1 on, 0 off) alone; false when it could not be written.
    bool GesetzSchalten(bool ein);

    // Reads the header of `zeile` checked by its number; `zeile.satzNr` follows it.
    bool KopfLesen(zk::ListenZeile& zeile, GLTyp::RechnungKopf& kopf) const;

    const zk::ListenDateien& dateien() const { return dateien_; }
    zk::ListenDateien& dateien() { return dateien_; }

private:
    // Deletes the invoice of `zeile` (its number `nummer`) unless it is
    // locked or the law keeps it, says why it stays and logs 901; true when deleted.
    bool LoeschSchritt(const zk::ListenZeile& zeile, const QString& nummer, bool gesetz,
                       RechnungenLoeschErgebnis& ergebnis);
    void GesetzMelden(long text, RechnungenLoeschErgebnis& ergebnis);
};

}  // namespace zk::invoices
