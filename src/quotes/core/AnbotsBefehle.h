// The commands of the quote list without its widgets: create a quote, copy
// one with all its chains, delete one or several, set and clear the write
// protection, the preconditions of the header and positions commands with
// the status kept for the CRM stage update, the Excel export of the list and
// the change of the project the list works in.
//
// The order list runs the same create, copy, delete, write-protection and
// positions commands for orders: its files name the order kind
// (AnbotsDateien::art), and the commands take the kind's file, key kind,
// chains and words from it.
//
// The window holds the files of its list (AnbotsDateien) and passes what the
// user pointed at: the active row and the marked rows, each as the record
// number the list found for it and the quote number it shows. A record
// number held while a question was open may point at another quote once
// another desk inserted or deleted one: every read and write by such a
// number checks the number found at that record under its lock and seeks the
// quote again. Questions and messages go through the interaction layer, today
// comes from the clock; both are the process-wide ones unless the window
// passes its own.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "base/records/DocumentRecords.h"
#include "base/workbook/Workbook.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/ListenBefehlsTypen.h"

namespace zk {
class Clock;
class Interaction;
namespace grid {
class GridModel;
}
}  // namespace zk

namespace zk::quotes {

// The shared types of the list commands (ListenBefehlsTypen.h), named here
// as the quote list's commands have always named them.
using zk::AnlegenErgebnis;
using zk::BefehlsUmgebung;
using zk::KopieErgebnis;
using zk::KopieRegeln;
using zk::ListenZeile;
using zk::LoeschErgebnis;
// The quote list's two files (its kind 1, the order list's 6), ListenDateien.
using AnbotsDateien = zk::ListenDateien;
using zk::NummerAbfrage;

// Completes a new header before it is inserted (DokumentListenFenster.h).
using KopfFuellen = zk::KopfFuellen;

// The CRM stage bookkeeping between opening a header window from the list and
// the list's next activation.
struct CrmStatusMerker {
    bool CRMStatusPruefen = false;
    qint16 StatusVorher = 0;
};

// The steps of the CRM link the stage update takes (the link's own routines).
struct CrmSchritte {
    // Reads the opportunity id held by the chain at `kopf` of the continuation file.
    std::function<QString(qint32 kopf)> chanceLesen;
    // Sets the stage of opportunity `id` from `status`: 1 done, -1 no such
    // opportunity (the link has said so), 0 another failure.
    std::function<qint16(const QString& id, qint16 status)> phaseSetzen;
    // Publishes the quote `nummer` with `status` as a new opportunity.
    std::function<void(const QString& nummer, qint16 status)> hochladen;
};

// What the stage update on activation did.
enum class CrmAbgleich {
    Nichts,        // not asked for, status unchanged or without a stage, quote gone
    PhaseGesetzt,  // the opportunity's stage was set
    LinkEntfernt,  // the opportunity no longer exists: PtrCRM written as 0
    Hochgeladen,   // no opportunity yet: the quote was published
    Fehler,        // the link failed
};

// The grid component's Excel export (zk::grid::ExportToExcel has this form).
using ExcelSchreiber = std::function<zk::workbook::WorkbookResult(
    const zk::grid::GridModel& grid, const QString& datei, const QString& blatt, QString* geschrieben)>;

class AnbotsBefehle {
public:
    explicit AnbotsBefehle(AnbotsDateien& dateien, BefehlsUmgebung umgebung = {});

    // --- create -------------------------------------------------------------
    // The number proposed for a new quote: the increment of the last quote's
    // number, "0001" for a file without quotes, empty when the increment does
    // not fit 10 characters.
    QString NummerVorschlag() const;
    // The create step: asks for the number (window title `caption`), checks
    // it against the file as it is now (quotes other users added count) and
    // inserts the whole header with the defaults at its sorted place in one
    // step; before 31.03.2002 (by the clock) the new quote also gets print
    // options 5 and 30 as 0.
    // `fuellen` completes the header before it goes in (KopfFuellen).
    AnlegenErgebnis AnbotAnlegen(const QString& caption, const KopfFuellen& fuellen = {});
    // The create command: the create step with "Anbot anlegen". When it
    // created a quote the window runs the header command for it (unless the
    // LV import runs).
    AnlegenErgebnis AnbotNeu() { return AnbotAnlegen(QStringLiteral("Anbot anlegen")); }
    // The create step without the question: the number as given (the order
    // made from a quote), checked and inserted as above. Empty: nothing.
    // `fuellen` completes the header before it goes in (KopfFuellen).
    AnlegenErgebnis NummerAnlegen(const QString& nummer, const KopfFuellen& fuellen = {});

    // --- copy ---------------------------------------------------------------
    // Copies the quote of `quelle` (record checked by its number) into a new
    // quote whose number the user gives: every chain duplicated (the print
    // form too; a missing chain stays missing), number, date, sign, lock,
    // status and CRM link of a new quote. The header goes in whole after its
    // chains: a failed chain copy leaves no new quote.
    KopieErgebnis AnbotKopieren(const ListenZeile& quelle);

    // --- delete -------------------------------------------------------------
    // Asks and deletes: `aktiv` when at most one row is marked, else every
    // row of `markiert` from the last to the first. A quote write-protected
    // or held by another user is shown and kept. Each quote is found by its
    // number, its lock field looked at and the record deleted under one lock
    // of the quote file. The list's count is read afresh afterwards, never
    // written back. Nothing at all while the file holds no quote.
    LoeschErgebnis AnboteLoeschen(const ListenZeile& aktiv, const std::vector<ListenZeile>& markiert);

    // --- write protection ----------------------------------------------------
    // On ("******") or off for every marked row of `grid` (column 1: the number).
    void SchreibschutzEin(zk::grid::GridModel& grid);
    void SchreibschutzAus(zk::grid::GridModel& grid);

    // --- header and positions ------------------------------------------------
    // The header command's precondition: a quote row (record 6 on) and no LV
    // import running. With the CRM link on, keeps the quote's status in
    // `crm` (the record checked by its number). `zeile.satzNr` follows the quote.
    bool KopfBefehlErlaubt(ListenZeile& zeile, bool lvImportLaeuft, CrmStatusMerker& crm);
    // The positions command's precondition: a quote row and the currency check
    // of project and price list (which shows its message).
    bool PositionenBefehlErlaubt(const ListenZeile& zeile) const;
    // The stage update at the list's activation for the quote of `zeile`.
    CrmAbgleich CrmStatusAbgleichen(CrmStatusMerker& crm, ListenZeile& zeile, const CrmSchritte& schritte);

    // --- Excel export --------------------------------------------------------
    // The file the export writes: glExpPf + "Anbotsstatistik für " + project name + ".xlsx".
    QString ExcelDateiName() const;
    // F6: only in the maker-internal mode (`intern`); writes `grid` through
    // `schreiber`, sheet "Anbote", and says where it went or that it failed.
    // False when nothing was written.
    bool ExcelExport(const zk::grid::GridModel& grid, bool intern, const ExcelSchreiber& schreiber);

    // --- project change ------------------------------------------------------
    // Asks for a project's quote file; the project (folder and name without
    // extension), nothing when cancelled.
    std::optional<QString> ProjektAuswaehlen() const;
    // Makes `projekt` current and reopens the list's files on it. False when
    // the files could not be opened (the storage layer said why).
    bool ProjektWechseln(const QString& projekt);

    // Reads the header at `zeile` checked by its number; `zeile.satzNr`
    // follows the quote. False when the quote is gone or the read failed.
    bool KopfLesen(ListenZeile& zeile, GLTyp::AnbotKopf& kopf) const;
    // The same for a header of the files' kind, as its record bytes.
    bool KopfBytesLesen(ListenZeile& zeile, QByteArray& satz) const;

    const AnbotsDateien& dateien() const { return dateien_; }

private:
    zk::Interaction& fragen() const;
    QString SperrBuchstabe() const;  // "A" for quotes, "G" for orders
    qint32 heute() const;            // today's day number
    // Asks for the number of a new quote and checks that it is free: the
    // number (stored form) when the caller may insert it; `ergebnis` tells
    // what happened otherwise.
    std::optional<QString> FreieNummer(const QString& caption, AnlegenErgebnis& ergebnis);
    // Checks that `nummer` (as entered) is free; the number when it is.
    std::optional<QString> NummerPruefen(QString nummer, AnlegenErgebnis& ergebnis);
    // Inserts a new header with the kind's defaults for `nummer`, completed by `fuellen`.
    void NeuEinfuegen(const QString& nummer, AnlegenErgebnis& ergebnis, const KopfFuellen& fuellen = {});
    // Inserts the whole header `kopf` for `nummer` at its sorted place.
    void Einfuegen(QString nummer, const QByteArray& kopf, AnlegenErgebnis& ergebnis);
    // Deletes the quote of `zeile` unless it is locked; true when deleted.
    bool LoeschSchritt(ListenZeile zeile);

    AnbotsDateien& dateien_;
    BefehlsUmgebung umgebung_;
};

}  // namespace zk::quotes
