// One run of the statistics print dialog.
#include "statistics/core/StatistikLauf.h"

#include <optional>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintEngine.h"
#include "statistics/core/ArtikelStatistikDruck.h"
#include "statistics/core/GruppenStatistikDruck.h"
#include "statistics/core/StatistikArbeitsdatei.h"
#include "statistics/core/StatistikBlatt.h"
#include "statistics/core/StatistikGruppen.h"
#include "statistics/core/StatistikSammlung.h"

namespace zk::statistics {

// Decides whether a statistics run can start and carries it out. StatistikAblehnung gives the
// message that speaks against a run, or none. StatistikLaufen collects the marked documents into a
// work file, prints from it while filling the optional workbook, and saves that workbook last.
// Messages for the user are gathered in the result in the order they arise and not shown here.
std::optional<Meldung> StatistikAblehnung(const zk::grid::GridModel& grid, const StatistikDrLogik& l) {
    const StatistikModus modus = l.modus();
    // Articles are printed without the group table, and with nothing marked there is no reason to
    // read the price list, so both cases pass before the files are opened.
    if (modus == StatistikModus::Artikel || grid.markedCount() == 0) return std::nullopt;
    const bool kostenarten = modus == StatistikModus::Kostenarten;
    if (!GruppenLaden(zk::currentProject().gPreisliste, kostenarten).isEmpty()) return std::nullopt;
    return Meldung{zk::Txt(kostenarten ? 88064 : 88063), zk::MsgStyle::vbExclamation,
                   zk::programIdentity().gProgName};
}

StatistikLaufErgebnis StatistikLaufen(zk::grid::GridModel& grid, const StatistikDrLogik& l,
                                      const StatistikLaufAuftrag& a) {
    StatistikLaufErgebnis e;
    const StatistikModus modus = l.modus();
    std::optional<StatistikBlatt> blatt;
    // From here on the optional itself says whether an Excel file is wanted; the printouts get a
    // null pointer when it is empty.
    if (l.excel()) blatt.emplace(modus, a.aktion, l.kundenZuerst());
    {
        // The block bounds the life of the work file: it is removed at the closing brace, before
        // the workbook is saved, and also on each early return. The record length depends on the
        // mode, so collection and printout must use the same `modus`.
        StatistikArbeitsdatei datei(zk::folderSettings().glTmpPf, SatzLaenge(modus));
        StatistikAuftrag sa{a.aktion, modus, l.kundenZuerst(), l.option(kAktualisieren).an};
        const StatistikErgebnis s = StatistikErstellen(grid, sa, datei);
        e.aktion = sa.aktion;
        e.dokumente = s.dokumente;
        e.saetze = datei.anzahl();
        // A failed collection ends the run here: nothing is printed and no workbook is written,
        // even if one was asked for.
        if (!s.ok) {
            e.meldungen.append({s.fehler, zk::MsgStyle::vbExclamation, QString()});
            return e;
        }
        if (!s.unveraendert.isEmpty()) {
            QStringList n;
            for (const QString& nr : s.unveraendert) n << nr.trimmed();
            e.meldungen.append(
                {zk::Txt(88006).arg(n.join(QStringLiteral(", "))), zk::MsgStyle::vbInformation, QString()});
        }
        if (e.saetze == 0) {
            // Nothing to print or show: why, before a workbook that holds only its heads.
            const QString text = e.dokumente == 0 ? zk::Txt(88060) : zk::Txt(88061).arg(e.dokumente);
            e.meldungen.append({blatt ? text + QLatin1Char('\n') + zk::Txt(88062) : text,
                                zk::MsgStyle::vbInformation, zk::programIdentity().gProgName});
        }
        if (e.saetze > 0) {
            zk::print::PrintEngine pp;
            if (modus == StatistikModus::Artikel) {
                ArtikelDruckAuftrag d{sa.aktion, a.notiz, s.dokumente, l.von, l.bis, a.ausgabe};
                // Must come before the saving step, since the sheet receives its rows during the
                // printing.
                e.gedruckt = ArtikelStatistikDrucken(pp, datei, d, blatt ? &*blatt : nullptr);
            } else {
                GruppenDruckAuftrag d{sa.aktion,
                                      a.notiz,
                                      s.dokumente,
                                      modus == StatistikModus::Kostenarten,
                                      l.kundenZuerst(),
                                      l.option(kGruppensummen).an,
                                      l.option(kDetail).an,
                                      l.option(kEkPreis).an,
                                      a.ausgabe};
                // The table is loaded again for the names, so the list may have become unreadable
                // since StatistikAblehnung looked; an empty table ends the run with the same
                // message and without a workbook.
                const QList<StatistikGruppe> gruppen =
                    GruppenLaden(zk::currentProject().gPreisliste, modus == StatistikModus::Kostenarten);
                if (gruppen.isEmpty()) {
                    const bool kostenarten = modus == StatistikModus::Kostenarten;
                    e.meldungen.append({zk::Txt(kostenarten ? 88064 : 88063), zk::MsgStyle::vbExclamation,
                                        zk::programIdentity().gProgName});
                    return e;
                }
                e.gedruckt = GruppenStatistikDrucken(pp, datei, d, gruppen, blatt ? &*blatt : nullptr);
            }
        }
    }
    // Saving depends on the wish for a workbook alone and not on e.gedruckt, so the file is
    // written whatever the printout returned; success and failure each add one message.
    if (blatt) {
        const BlattErgebnis b = blatt->speichern(zk::folderSettings().glExpPf);
        e.exceldatei = b.datei;
        e.meldungen.append({b.meldung, b.ok ? zk::MsgStyle::vbInformation : zk::MsgStyle::vbExclamation,
                            zk::programIdentity().gProgName});
    }
    return e;
}

}  // namespace zk::statistics
