// The commands every document list runs alike, without its widgets: create a
// document, copy one with all its chains, delete one or several, set and
// clear the write protection of the marked rows and change the project the
// list works in. The kind of the list's files (ListenDateien::art) decides
// the file, key kind, chains and words (ListenArtTexte); the quote list's
// commands (quotes/core/AnbotsBefehle) add the quote's own, and a kind with
// a numbering of its own (the invoices) runs the shared steps below under
// its own create, copy and delete.
//
// The window holds the files of its list and passes what the user pointed
// at: the active row and the marked rows, each as the record number the list
// found for it and the number it shows. A record number held while a
// question was open may point at another document once another desk
// inserted or deleted one: every read and write by such a number checks the
// number found at that record under its lock and seeks the document again.
// Questions and messages go through the interaction layer, today comes from
// the clock; both are the process-wide ones unless the window passes its own.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/KopfDateiSchritte.h"
#include "documents/core/ListenBefehlsTypen.h"

namespace modZk4_01 {
class DokumentKopf;
}

namespace zk {
class Clock;
class Interaction;
namespace grid {
class GridModel;
}

class DokumentListenBefehle {
public:
    // `modul` names the commands in the trace.
    explicit DokumentListenBefehle(ListenDateien& dateien, BefehlsUmgebung umgebung = {},
                                   QString modul = QStringLiteral("AnbotsBefehle"));

    // --- create -------------------------------------------------------------
    // The number proposed for a new document: the increment of the last
    // document's number, "0001" for a file without documents, empty when the
    // increment does not fit 10 characters.
    QString NummerVorschlag() const;
    // The create step: asks for the number (window title `caption`), checks
    // it against the file as it is now (documents other users added count)
    // and inserts the whole header with the defaults at its sorted place in
    // one step; before 31.03.2002 (by the clock) a new quote or purchase
    // order also gets print options 5 and 30 as 0.
    // `fuellen` completes the header before it goes in (KopfFuellen).
    AnlegenErgebnis Anlegen(const QString& caption, const KopfFuellen& fuellen = {});
    // The create step without the question: the number as given (the order
    // made from a quote), checked and inserted as above. Empty: nothing.
    AnlegenErgebnis NummerAnlegen(const QString& nummer, const KopfFuellen& fuellen = {});

    // --- copy ---------------------------------------------------------------
    // Copies the document of `quelle` (record checked by its number) into a
    // new one whose number the user gives: every chain duplicated (the print
    // form too; a missing chain stays missing), number, date, sign, lock,
    // status and CRM link of a new document, then the kind's own changes
    // (BefehlsUmgebung::kopie). The header goes in whole after its chains: a
    // failed chain copy leaves no new document.
    KopieErgebnis Kopieren(const ListenZeile& quelle);

    // --- delete -------------------------------------------------------------
    // Asks and deletes: `aktiv` when at most one row is marked, else every
    // row of `markiert` from the last to the first. A document
    // write-protected or held by another user is shown and kept. Each is
    // found by its number, its lock field looked at and the record deleted
    // under one lock of the header file. The list's count is read afresh
    // afterwards, never written back. Nothing at all while the file holds no
    // document.
    LoeschErgebnis Loeschen(const ListenZeile& aktiv, const std::vector<ListenZeile>& markiert);

    // --- write protection ----------------------------------------------------
    // On ("******") or off for every marked row of `grid` (column 1: the number).
    void SchreibschutzEin(zk::grid::GridModel& grid);
    void SchreibschutzAus(zk::grid::GridModel& grid);

    // --- project change ------------------------------------------------------
    // Asks for a project's quote file; the project (folder and name without
    // extension), nothing when cancelled.
    std::optional<QString> ProjektAuswaehlen() const;
    // Makes `projekt` current and reopens the list's files on it. False when
    // the files could not be opened (the storage layer said why).
    bool ProjektWechseln(const QString& projekt);

    // Reads the header at `zeile` checked by its number, as its record
    // bytes; `zeile.satzNr` follows the document. False when it is gone or
    // the read failed.
    bool KopfBytesLesen(ListenZeile& zeile, QByteArray& satz) const;

    const ListenDateien& dateien() const { return dateien_; }

protected:
    // --- the steps a kind with its own numbering runs ------------------------
    zk::Interaction& fragen() const;
    qint32 heute() const;  // today's day number
    const modZk4_01::DokumentArtInfo& art() const;
    const QString& modul() const { return modul_; }

    // Writes a print-options chain with options 5 and 30 as 0 from `start`
    // (the header's pointer, 0 for none); false when it could not be written.
    bool DruckOptionenOhneWaehrung(qint32& start);

    // The number of a copy as the insertion will store it, which owns its chains.
    static QString ZielNummer(const QString& nummer);
    // Gives `kopf` (the source's header) its own copy of every chain, owned
    // by `zielNr`; `position` sees each copied position first. False (traced)
    // when a chain was damaged or a write failed: then no copy may go in.
    bool KettenKopieren(modZk4_01::DokumentKopf& kopf, const QString& quellNr, const QString& zielNr,
                        const std::function<void(GLTyp::PosSatz&)>& position = {});

    // What the delete step of one row came to.
    enum class LoeschAusgang { Geloescht, Gesperrt, Abgelehnt, Fehlt, Fehler };
    struct Loeschung {
        LoeschAusgang ausgang = LoeschAusgang::Fehler;
        QString sperre;  // Gesperrt: the lock field found
    };
    // A kind's own rule whether the document found may go: its record
    // number, the file's last record and its bytes; false refuses it.
    using LoeschRegel = std::function<bool(qint32 satzNr, qint32 letzter, const QByteArray& satz)>;
    // Deletes the document of `zeile`: from the look at the record to the
    // last move under one structure lock, so no other copy can move it or
    // take its lock in between; `regel` runs in there, before the lock field.
    Loeschung GeprueftLoeschen(const ListenZeile& zeile, const LoeschRegel& regel = {}) const;
    // Asks `frage`; true when answered Yes (both noted in `ergebnis`).
    bool LoeschenBestaetigen(const QString& frage, LoeschErgebnis& ergebnis);
    // Runs `schritt` on `aktiv` (`einzeln`) or on every row of `markiert`,
    // from the last to the first as the rows stand in the list; its number
    // goes to the deleted ones when `schritt` said true, else to the kept.
    static void JeZeile(bool einzeln, const ListenZeile& aktiv, const std::vector<ListenZeile>& markiert,
                        LoeschErgebnis& ergebnis, const std::function<bool(const ListenZeile&)>& schritt);
    // The count as the file has it now, documents other users added included.
    void LetztenLesen();

    ListenDateien& dateien_;
    BefehlsUmgebung umgebung_;

private:
    // Asks for the number of a new document and checks that it is free: the
    // number (stored form) when the caller may insert it; `ergebnis` tells
    // what happened otherwise.
    std::optional<QString> FreieNummer(const QString& caption, AnlegenErgebnis& ergebnis);
    // Checks that `nummer` (as entered) is free; the number when it is.
    std::optional<QString> NummerPruefen(const QString& nummer, AnlegenErgebnis& ergebnis);
    // Inserts a new header with the kind's defaults for `nummer`, completed by `fuellen`.
    void NeuEinfuegen(const QString& nummer, AnlegenErgebnis& ergebnis, const KopfFuellen& fuellen);
    // Inserts the whole header `kopf` for `nummer` at its sorted place.
    void Einfuegen(const QString& nummer, const QByteArray& kopf, AnlegenErgebnis& ergebnis);
    // Deletes the document of `zeile` unless it is locked; true when deleted.
    bool LoeschSchritt(const ListenZeile& zeile);
    QString SperrBuchstabe() const;  // "A" for quotes, "G" for orders, ...
    // The header file's steps (KopfDateiSchritte) with the kind's key kind,
    // record length and number word.
    KopfDateiArt DateiArt() const;

    QString modul_;
};

}  // namespace zk
