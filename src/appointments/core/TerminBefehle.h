// The commands of the appointment list without its widgets: create an
// appointment, copy one with its own note, delete one or the marked ones.
//
// The window holds the list's two files (TerminDateien) and passes what the
// user pointed at: the active row and the marked rows, each as the record
// number the list found for it and the number it shows. Another desk may
// insert or delete appointments at any time: a held record is read checked
// by its number, a delete finds the appointment by its number under the
// file's structure lock, and a new or copied record is inserted whole at
// its sorted place in one step (its note chain written before it). The
// number entered is folded into the key form the file stores before it is
// looked for, so "t0002" finds "T0002"; an insertion the file refuses
// writes nothing. Appointments carry no lock.
#pragma once

#include <QString>

#include <vector>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/KopfDateiSchritte.h"
#include "documents/core/ListenBefehlsTypen.h"

namespace zk::appointments {

using zk::AnlegenErgebnis;
using zk::BefehlsUmgebung;
using zk::KopieErgebnis;
using zk::ListenZeile;
using zk::LoeschErgebnis;

// The two files of the list: <project>.Z5T (appointments, mode 100) and
// <project>.Z5F (chains, mode 200), with their last record and highest block
// as the list knows them. The commands keep both numbers up to date.
struct TerminDateien {
    QString projekt;
    qint16 kopfKanal = 0;   // <project>.Z5T
    qint32 letzter = 0;     // its last record number (5: no appointment)
    qint16 folgeKanal = 0;  // <project>.Z5F
    qint32 hoechster = 0;   // its highest block

    QString kopfPfad() const { return projekt + QStringLiteral(".Z5T"); }
};

// The note chain of an appointment: type letter, line width and most lines.
inline constexpr char kNotizArt[] = "u";
inline constexpr qint16 kNotizBreite = 139;
inline constexpr qint16 kNotizZeilen = 1000;

class TerminBefehle {
public:
    explicit TerminBefehle(TerminDateien& dateien, BefehlsUmgebung umgebung = {});

    // The number proposed for a new appointment: the value after the number
    // at the file's last record, "0001" for a file without appointments,
    // empty when it does not fit 10 characters.
    QString NummerVorschlag() const;

    // Alt+Insert: asks for the number ("Auftrag anlegen") and inserts a new
    // appointment with the defaults (today, the current time, the sign
    // "ZkZei"). `fuellen` completes the header before it goes in (KopfFuellen).
    AnlegenErgebnis TerminAnlegen(const zk::KopfFuellen& fuellen = {});

    // F4: a copy of the appointment of `quelle` under a number the user
    // gives: today's order date, the sign "ZkZei", its own note chain;
    // order time, states, appointment date and the rest as in the source.
    KopieErgebnis TerminKopieren(const ListenZeile& quelle);

    // Alt+Delete: asks and deletes `aktiv` when fewer than two rows are
    // marked, else every row of `markiert` (the window passes the visible
    // marked rows) from the last to the first; an appointment no longer
    // there is passed over. Nothing while the file holds none.
    LoeschErgebnis TermineLoeschen(const ListenZeile& aktiv, const std::vector<ListenZeile>& markiert);

    // Reads the appointment at `zeile` checked by its number; `zeile.satzNr`
    // follows it. False when it is gone or the read failed.
    bool TerminLesen(ListenZeile& zeile, GLTyp::TerminKopf& termin) const;

    const TerminDateien& dateien() const { return dateien_; }

private:
    zk::KopfDateiSchritte schritte() const;

    TerminDateien& dateien_;
    BefehlsUmgebung umgebung_;
};

}  // namespace zk::appointments
