// The commands of the quote list without its widgets: the create, copy,
// delete, write-protection and project-change commands every document list
// runs (documents/core/DokumentListenBefehle), under the names the quote list
// has always given them, and the quote's own: the preconditions of the
// header and positions commands with the status kept for the CRM stage
// update, and the Excel export of the list.
//
// The order list runs the same commands for orders: its files name the order
// kind (AnbotsDateien::art), and the commands take the kind's file, key kind,
// chains and words from it.
#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "base/records/DocumentRecords.h"
#include "base/workbook/Workbook.h"
#include "documents/core/DokumentListenBefehle.h"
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

class AnbotsBefehle : public zk::DokumentListenBefehle {
public:
    explicit AnbotsBefehle(AnbotsDateien& dateien, BefehlsUmgebung umgebung = {});

    // --- create, copy, delete (DokumentListenBefehle) --------------------------
    // The create step (window title `caption`), as the quote list has always named it.
    AnlegenErgebnis AnbotAnlegen(const QString& caption, const KopfFuellen& fuellen = {}) {
        return Anlegen(caption, fuellen);
    }
    // The create command: the create step with "Anbot anlegen". When it
    // created a quote the window runs the header command for it (unless the
    // LV import runs).
    AnlegenErgebnis AnbotNeu() { return AnbotAnlegen(QStringLiteral("Anbot anlegen")); }
    KopieErgebnis AnbotKopieren(const ListenZeile& quelle) { return Kopieren(quelle); }
    LoeschErgebnis AnboteLoeschen(const ListenZeile& aktiv, const std::vector<ListenZeile>& markiert) {
        return Loeschen(aktiv, markiert);
    }

    // --- header and positions ------------------------------------------------
    // The header command's precondition: a quote row (record 6 on) and no LV
    // import running. With the CRM link on, keeps the quote's status in
    // `crm` (the record checked by its number). `zeile.satzNr` follows the quote.
    bool KopfBefehlErlaubt(ListenZeile& zeile, bool lvImportLaeuft, CrmStatusMerker& crm);
    // The stage update at the list's activation for the quote of `zeile`.
    CrmAbgleich CrmStatusAbgleichen(CrmStatusMerker& crm, ListenZeile& zeile, const CrmSchritte& schritte);

    // --- Excel export --------------------------------------------------------
    // The file the export writes: glExpPf + "Anbotsstatistik für " + project name + ".xlsx".
    QString ExcelDateiName() const;
    // F6: only in the maker-internal mode (`intern`); writes `grid` through
    // `schreiber`, sheet "Anbote", and says where it went or that it failed.
    // False when nothing was written.
    bool ExcelExport(const zk::grid::GridModel& grid, bool intern, const ExcelSchreiber& schreiber);

    // Reads the header at `zeile` checked by its number; `zeile.satzNr`
    // follows the quote. False when the quote is gone or the read failed.
    bool KopfLesen(ListenZeile& zeile, GLTyp::AnbotKopf& kopf) const;
};

}  // namespace zk::quotes
