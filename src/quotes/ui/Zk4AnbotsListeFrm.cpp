/*
 * Runs the quote commands of the list window and brings the grid back in line with their outcome.
 * Most handlers follow one path: take the active row, let the quote commands or the window opener
 * decide, and return early on a refusal. Commands that work on the header files go through
 * anbote_, whose file state is handed back to the frame afterwards. Opening the header or the
 * positions only marks the list for refreshing; the CRM comparison then happens after that
 * refresh, steered by the shared marker crm_.
 */
#include "quotes/ui/Zk4AnbotsListeFrm.h"

#include <QMenu>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/ProgramModes.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/RecordFileStore.h"
#include "crm/core/CrmChancen.h"
#include "crm/core/CrmVerbindung.h"
#include "documents/core/CRMOpportunity.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ListenSuche.h"
#include "documents/ui/ListenFenster.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridExcelExport.h"
#include "grid/ui/GridWidget.h"
#include "quotes/core/Zk4AnbotsListeLogik.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"

const QString Zk4AnbotsListeFrm::kAdressen = QStringLiteral("ADRBearbeitenFrm");

namespace Zk4AnbotsListeFrmDetail {

using Logik = Zk4AnbotsListeLogik;

// Evaluated as the argument of the base class constructor, before any member of the window exists,
// so it may use only static column rules and constants.
DokumentListeRahmen::Einrichtung Einrichtung() {
    DokumentListeRahmen::Einrichtung e =
        DokumentListeRahmen::EinrichtungVon(modZk4_01::DokumentArt::Anbot, QStringLiteral("Anbotsliste"),
                                            QStringLiteral("QM_Zk_Angebot"), Logik::Spalten());
    e.betragSpalte = Logik::kSpalteBetrag;
    e.luecken = Zk4LueckenSerachCls::Art::Anbot;
    return e;
}

}  // namespace Zk4AnbotsListeFrmDetail

namespace AnbotsListeD = Zk4AnbotsListeFrmDetail;

// The lambdas given to menues_ reach anbote_ and the frame through this. anbote_ is declared
// before menues_ and is therefore already built; swapping the two declarations would change that
// order.
Zk4AnbotsListeFrm::Zk4AnbotsListeFrm(QWidget* parent)
    : DokumentListeRahmen(AnbotsListeD::Einrichtung(), parent),
      anbote_(*this, zk::crm::BelegListe::Angebote),
      // Write protection on while a marked quote may take it, off while one has
      // it (or the user's own mark): read from the marked rows' headers.
      menues_(*this,
              {&zk::DokumentFensterVon<zk::fenster::AnbotsKopf>::current(), kAdressen,
               Zk4AnbotsListeLogik::kSpalteKdNr},
              {.schutz =
                   [this] { return Zk4AnbotsListeLogik::SchutzDerZeilen(SS(), KopfKanal(), KopfLetzter()); },
               .schutzSchalten = [this](bool ein) { anbote_.teil().SchutzSchalten(ein); },
               .dienste = [] { return AnbotsListenTeil::MenueDienste(); },
               .crmMassenexport = [this] { anbote_.CrmMassenexport(); }}) {
    // Owned by the window through its parent, so no destructor code has to delete it.
    TXT = new zk::richtext::RichTextControl(this);
    TXT->setObjectName(QStringLiteral("TXT"));
    TXT->setVisible(false);
    BefehleSetzen(Befehle());
    menues_.MenuesAufbauen(ListenDruckAustausch::Liste::Anbote, menPopup);
    // The CRM mode is read once here, when the toolbar is built.
    ToolbarAufbauen(Zk4AnbotsListeLogik::Symbole(zk::programModes().glCRMSupportEnabled));
    menues_.Einrichten();
}

Zk4AnbotsListeFrm::~Zk4AnbotsListeFrm() = default;

// ---- Rows ----------------------------------------------------------------------------------

void Zk4AnbotsListeFrm::SpaltenEinrichten() {
    // Works on three adjacent columns starting at kSpalteFreigVon. A hidden column is handed to
    // the rule with width 0, a visible one with its real width.
    zk::grid::GridModel& g = SS();
    std::array<Zk4AnbotsListeLogik::SpaltenZustand, 3> s;
    for (int i = 0; i < 3; ++i) {
        const int c = Zk4AnbotsListeLogik::kSpalteFreigVon + i;
        s[size_t(i)] = {g.colHidden(c) ? 0.0 : g.colWidth(c), g.colHidden(c)};
    }
    Zk4AnbotsListeLogik::FreigabeSpalten(ADRV3Cls().IntLizVW(), s);
    for (int i = 0; i < 3; ++i) {
        const int c = Zk4AnbotsListeLogik::kSpalteFreigVon + i;
        // A width of 0 is not written to the grid. A visible column of width 12 goes in as 12 and
        // hidden as false; a hidden one goes in as 0 and true, and if the rule leaves it so, the
        // grid's own width stays untouched.
        if (s[size_t(i)].breite > 0) g.setColWidth(c, s[size_t(i)].breite);
        g.setColHidden(c, s[size_t(i)].versteckt);
    }
}

void Zk4AnbotsListeFrm::ZeileAnzeigen(qint32 satzNr, int row) {
    ZeileAusKopf<Zk4AnbotsListeLogik, GLTyp::AnbotKopf>(satzNr, row);
}

// ---- Commands ------------------------------------------------------------------------------

bool Zk4AnbotsListeFrm::NeuesDokument(const zk::KopfFuellen& fuellen) {
    // Creates a quote from values supplied by the caller and, unlike Anlegen, does not open the
    // header window. The files are taken back before the result is checked, so a failed creation
    // passes through that step too.
    const zk::quotes::AnlegenErgebnis e = befehle().AnbotAnlegen(QStringLiteral("Anbot anlegen"), fuellen);
    anbote_.teil().DateienZurueck();
    if (!e.angelegt()) return false;
    ListeLaden();
    // Reloading may move rows, so the new quote is found again by its number and not by a
    // remembered row.
    modZk4_01::ZeileSuchen(SS(), e.nummer);
    ZeileAktivieren(SS().activeRow());
    return true;
}

void Zk4AnbotsListeFrm::Anlegen() {
    const zk::quotes::AnlegenErgebnis e = befehle().AnbotNeu();
    anbote_.teil().DateienZurueck();
    if (e.nummer.isEmpty()) return;  // nothing entered: the grid keeps its row
    // A result can carry a number without a quote having been created. It is still shown in the
    // grid, but the header window opens only for a created one.
    anbote_.teil().NeuZeigen(e);
    if (e.angelegt()) KopfBefehl();
}

void Zk4AnbotsListeFrm::Kopieren() { anbote_.teil().AktiveKopieren(); }

void Zk4AnbotsListeFrm::Loeschen() { anbote_.teil().ZeilenLoeschen(); }

void Zk4AnbotsListeFrm::KopfBefehl() {
    zk::quotes::ListenZeile z = AktiveZeile();
    if (!befehle().KopfBefehlErlaubt(z, UebernahmeMarke(), crm_)) return;
    if (!ListenFenster::Oeffnen(*this, zk::DokumentFensterVon<zk::fenster::AnbotsKopf>::current(), z.satzNr,
                                z.nummer))
        return;
    // Reached only once the window has opened; a refused or failed opening leaves the refresh mark
    // as it was.
    setListeAktualisieren(true);
}

void Zk4AnbotsListeFrm::PositionenBefehl() {
    const zk::quotes::ListenZeile z = AktiveZeile();
    if (!PositionenErlaubt(z)) return;
    if (!ListenFenster::PositionenOeffnen(*this, modZk4_01::DokumentArt::Anbot, z.satzNr, z.nummer)) return;
    setListeAktualisieren(true);
}

// The clicked row is ignored: the positions opened are those of the active row.
void Zk4AnbotsListeFrm::ZeileDoppelklick(int) { PositionenBefehl(); }

void Zk4AnbotsListeFrm::NachAuffrischen(qint32 satzNr) {
    // Without CRM support, or with no check requested, the marker is cleared and nothing is
    // compared.
    if (!zk::programModes().glCRMSupportEnabled || !crm_.CRMStatusPruefen) {
        crm_.CRMStatusPruefen = false;
        return;
    }
    // The record number comes from the caller but the quote number from the active row, so the
    // refreshed row must be the active one for both to describe the same quote.
    zk::quotes::ListenZeile z;
    z.satzNr = satzNr;
    z.nummer = SS().text(Zk4AnbotsListeLogik::kSpalteNr, SS().activeRow());
    // With CRM switched off these steps stay empty functions, and the comparison still runs with
    // them.
    zk::quotes::CrmSchritte schritte;
    // Captured by reference in phaseSetzen, so the steps must not be kept beyond this call.
    std::unique_ptr<zk::crm::CrmVerbindung> verbindung;
    if (AnbotsListenTeil::CrmAn()) {
        schritte.chanceLesen = [this](qint32 kopf) {
            QString id;
            // A local copy: whatever the call writes into it does not reach the list's own index.
            qint32 hoechster = FolgeIndex();
            modZk4_01::CRMOpportunityLesenSchreiben(1, kopf, QString(), FolgeKanal(), hoechster, id);
            return id.trimmed();
        };
        schritte.phaseSetzen = [&verbindung](const QString& id, qint16 status) {
            return qint16(modZk4_01::CRMUpdateOpportunityStage(id, status, verbindung, false, 0, false, {}));
        };
        schritte.hochladen = [this](const QString&, qint16 status) { anbote_.CrmHochladen(status); };
    }
    (void)befehle().CrmStatusAbgleichen(crm_, z, schritte);
    anbote_.teil().DateienZurueck();
}

void Zk4AnbotsListeFrm::ProjektWechseln() {
    const std::optional<QString> projekt = befehle().ProjektAuswaehlen();
    // No choice leaves the project, the files and the grid untouched.
    if (!projekt) return;
    // The command closes the list's files and opens those of the new project,
    // which the list then holds as its own.
    (void)befehle().ProjektWechseln(*projekt);
    // Channels, highest indexes and the already-open marks move to the frame together, since they
    // describe the same files. This must precede ListeLaden, which would otherwise load with the
    // previous project's channels.
    const zk::ListenDateien& d = anbote_.teil().dateien;
    zk::DokumentListeKanaele k;
    k.kopfKanal = d.kopfKanal;
    k.kopfLetzter = d.letzter;
    k.kopfWarOffen = d.kopfWarOffen;
    k.folgeKanal = d.folgeKanal;
    k.folgeIndex = d.hoechster;
    k.folgeWarOffen = d.folgeWarOffen;
    logik().uebernehmen(k, d.projekt);
    // Drops the old project's rows before the new ones are loaded.
    SS().setMaxRows(0);
    ListeLaden();
    ZeileAktivieren(1);
}

void Zk4AnbotsListeFrm::ExcelExport() {
    const bool intern = ADRV3Cls().IntLizVW();
    // Outside internal licence use the command ends silently, before the wait cursor appears.
    if (!intern) return;
    // Lives to the end of the function and so spans the whole export.
    const ListenFenster::Sanduhr sanduhr;
    (void)befehle().ExcelExport(
        SS(), intern,
        [](const zk::grid::GridModel& grid, const QString& datei, const QString& blatt,
           QString* geschrieben) { return zk::grid::ExportToExcel(grid, datei, blatt, geschrieben); });
}
