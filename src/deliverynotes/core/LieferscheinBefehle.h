// The commands of the delivery-note list without its widgets: create a note
// with the sender block of the newest one, copy one with its own chains,
// delete one or the marked ones, and make a note from a quote.
//
// The window holds the list's two files (LieferscheinDateien) and passes
// what the user pointed at: the active row and the marked rows, each as the
// record number the list found for it and the note number it shows. Another
// desk may insert or delete notes at any time: every read of a held record
// checks the number found there under a read lock and seeks the note again,
// a delete finds the note by its number under the file's structure lock, and
// a new or copied header is inserted whole at its sorted place in one step
// (its chains written before it, so a failed chain leaves no half note). The
// list's last record number is read afresh after every change and never
// written back. Delivery notes carry no edit lock.
#pragma once

#include <QString>

#include <vector>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/KopfDateiSchritte.h"
#include "documents/core/ListenBefehlsTypen.h"

namespace zk::deliverynotes {

using zk::AnlegenErgebnis;
using zk::BefehlsUmgebung;
using zk::KopieErgebnis;
using zk::ListenZeile;
using zk::LoeschErgebnis;

// The two files of the list: <project>.Z5L (headers, mode 100) and
// <project>.Z5F (chains, mode 200), with their last record and highest block
// as the list knows them. The commands keep both numbers up to date.
struct LieferscheinDateien {
    QString projekt;        // the project these files belong to
    qint16 kopfKanal = 0;   // <project>.Z5L
    qint32 letzter = 0;     // its last record number (5: no note)
    qint16 folgeKanal = 0;  // <project>.Z5F
    qint32 hoechster = 0;   // its highest block

    QString kopfPfad() const { return projekt + QStringLiteral(".Z5L"); }
};

// What the user chose in the copy-source dialog.
struct AnbotWahl {
    qint32 satzNr = 0;       // the chosen quote's record when the dialog read its list (a hint)
    QString anbotNr;         // the chosen quote's number as listed; empty: no quote chosen
    QString nummer;          // the new note's number as entered
    bool mengen = false;     // the quantities are taken (else every quantity is 0)
    bool mengenBer = false;  // the quantity calculations are taken
};

// What the note from a quote came to.
enum class AusAnbotStand {
    Nichts,         // no quote chosen or no number: nothing written
    AnbotFehlt,     // the chosen quote is no longer in the quote file (said so): nothing written
    NichtAngelegt,  // the number was refused (said so) or a file failed: nothing written
    Angelegt,       // the note is complete
};
struct AusAnbotErgebnis {
    AusAnbotStand stand = AusAnbotStand::Nichts;
    AnlegenErgebnis neu;
};

class LieferscheinBefehle {
public:
    explicit LieferscheinBefehle(LieferscheinDateien& dateien, BefehlsUmgebung umgebung = {});

    // The number proposed for a new note: the value after the number of the
    // note at the file's last record (the highest, the file being sorted),
    // "0001" for a file without notes, empty when it does not fit 10 characters.
    QString NummerVorschlag() const;

    // Alt+Insert: asks for the number ("Lieferschein anlegen") and inserts a
    // new note with today's date and block A (number, names, street,
    // postcode, places; not the country code) of the note that had the
    // highest number when the command began. A file without notes gives no
    // block A. `fuellen` completes the header before it goes in (KopfFuellen).
    AnlegenErgebnis LieferscheinAnlegen(const zk::KopfFuellen& fuellen = {});

    // F4: a copy of the note of `quelle` under a number the user gives:
    // today's date, blank second place line of the recipient and invoice
    // number, the flag bits kept, every position with its own long text and
    // quantity calculation (no price calculation), and its own print options
    // and print form. The source stays as it was.
    KopieErgebnis LieferscheinKopieren(const ListenZeile& quelle);

    // Alt+Delete: asks and deletes `aktiv` when at most one row is marked,
    // else every row of `markiert` (hidden ones included) from the last to
    // the first; a note no longer there is passed over. Nothing while the
    // file holds no note.
    LoeschErgebnis LieferscheineLoeschen(const ListenZeile& aktiv, const std::vector<ListenZeile>& markiert);

    // Shift+F4 after the dialog: the quote of `wahl` looked up by its number
    // in the open quote file `anbotKanal`, then a new note `wahl.nummer` with
    // the quote's address as its recipient and the quote's positions without
    // the sum rows ("SZ", "SG"): no alternative mark, quantities and quantity
    // calculations only when chosen, own long texts, no price calculation.
    AusAnbotErgebnis AusAnbot(const AnbotWahl& wahl, qint16 anbotKanal);

    // Reads the header at `zeile` checked by its number; `zeile.satzNr`
    // follows the note. False when the note is gone or the read failed.
    bool KopfLesen(ListenZeile& zeile, GLTyp::LieferscheinKopf& kopf) const;

    const LieferscheinDateien& dateien() const { return dateien_; }

private:
    zk::KopfDateiSchritte schritte() const;
    zk::Interaction& fragen() const { return schritte().fragen(); }
    qint32 heute() const { return schritte().heute(); }
    // The number after asking (empty: nothing entered), checked against the
    // file as it is now; the number when it is free.
    std::optional<QString> FreieNummer(const QString& caption, const QString& vorschlag,
                                       AnlegenErgebnis& ergebnis) {
        return schritte().FreieNummer(caption, vorschlag, ergebnis);
    }
    std::optional<QString> NummerPruefen(QString nummer, AnlegenErgebnis& ergebnis) {
        return schritte().NummerPruefen(std::move(nummer), ergebnis);
    }
    // Inserts the whole header `kopf` for `nummer` at its sorted place.
    void Einfuegen(QString nummer, const QByteArray& kopf, AnlegenErgebnis& ergebnis) {
        schritte().Einfuegen(std::move(nummer), kopf, ergebnis);
    }

    LieferscheinDateien& dateien_;
    BefehlsUmgebung umgebung_;
};

}  // namespace zk::deliverynotes
