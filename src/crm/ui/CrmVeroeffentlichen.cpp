/*
 * Connects the document lists to the CRM routines. The Liste functions check CrmAn, wrap the list
 * in a ListenZugang and call the routine for the active row or for the marked rows. The wrapper
 * holds a copy of the list's FolgeIndex, so each function whose routine may write returns the
 * value afterwards. Interactive uploads and the stage update get the opportunity window through
 * MitFenster, while the mass export passes its steps on as given.
 */
#include "crm/ui/CrmVeroeffentlichen.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/ProgramModes.h"
#include "base/diag/ErrorReport.h"
#include "base/platform/Interaction.h"
#include "crm/core/CrmAdresse.h"
#include "crm/core/CrmVerbindung.h"
#include "crm/ui/CRMInfoFrm.h"
#include "crm/ui/CRMOpportunityFrm.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"

namespace zk::crm {

namespace {

// Replaces only the selection step and keeps the other steps of `s`. The adapter is needed because
// the step takes references, whereas the window function takes pointers.
VeroeffentlichungsSchritte MitFenster(VeroeffentlichungsSchritte s = {}) {
    s.auswahl = [](const QString& match, std::unique_ptr<CrmVerbindung>& v, bool& istNeu, QString& titel,
                   double& betrag, int tag, const QString& liefer) {
        return modZk4_01::CRMSelectOpportunityDlg(match, v, &istNeu, &titel, &betrag, tag, liefer);
    };
    return s;
}

}  // namespace

// Two cases without a display: if the row's opportunity can't be determined, it returns without a
// message of its own; if the row has none, it tells the user. The null session makes the
// information window log on itself.
void CRMShowOpportunity(BelegListe liste, ListenZugang& zugang) {
    QString id;
    if (!ChanceDerZeile(liste, zugang, id)) return;
    if (id.isEmpty()) {
        zk::MsgBox(QString::fromUtf8(Tabelle(liste).fehlt), zk::MsgStyle::vbInformation,
                   QStringLiteral("Fehlende Opportunity"));
        return;
    }
    modZk4_01::ShowCRMInfo(QString(), id, true, nullptr, 1);
}

bool CRMUploadBeleg(BelegListe liste, ListenZugang& zugang, int status,
                    std::unique_ptr<CrmVerbindung>& verbindung, bool interaktiv,
                    const std::optional<CRMAccount>& konto) {
    return CRMUpload(liste, zugang, status, verbindung, interaktiv, konto, MitFenster());
}

// Works through the rows one by one; a row that fails is skipped and the next one still gets its
// turn. One session and one opened address file serve all rows.
void CRMMassExportProc(ListenZugang& zugang, const VeroeffentlichungsSchritte& schritte) {
    const QString quelle = QStringLiteral("Zk4AnbotsListeFrm.CRMMassExportProc");
    if (!zugang.grid) return;
    if (zk::MsgBox(QStringLiteral(
                       "Sollen die markierten Angebote wirklich in das CRM-System geladen werden? "
                       "Wichtig - es erfolgt keine Prüfung, ob ein Angebot bereits im CRM vorhanden ist."),
                   zk::MsgStyle::vbQuestion | zk::MsgStyle::vbOKCancel,
                   QStringLiteral("Achtung")) != zk::MsgAnswer::vbOK)
        return;
    zk::grid::GridModel& g = *zugang.grid;
    // The rows are collected before the loop, because the loop itself moves the active cell and
    // sets marks. Rows count from 1, and marked rows that are hidden are left out.
    QList<int> zeilen;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.marked(r) && !g.rowHidden(r)) zeilen << r;
    bool angemeldet = false;
    std::unique_ptr<CrmVerbindung> verbindung = modZk4_01::CRMLogin(angemeldet);
    if (!angemeldet || !verbindung) return;
    ADRV3Cls adr;
    if (!adr.OpenADR(100)) {
        BIBModul01::GlobalErrorMessage(1, QStringLiteral("Adressen nicht lesbar"), quelle);
        return;
    }
    for (const int r : zeilen) {
        // CRMUpload takes the document from the active row, so the row has to be activated before
        // the call.
        g.setActiveCell(1, r);
        g.setMarked(r, true);
        // No status from MassenexportStatus means that this quote is not exported; without a match
        // code no account could be found.
        const std::optional<int> status = MassenexportStatus(g.text(11, r).trimmed());
        const QString match = g.text(Tabelle(BelegListe::Angebote).matchSpalte, r).trimmed();
        if (!status || match.isEmpty()) continue;
        QList<CRMAccount> konten;
        if (const CrmErgebnis e = verbindung->FindAccountsByMatch(match, konten); !e) {
            BIBModul01::GlobalErrorMessage(1, e.beschreibung, quelle);
            continue;
        }
        // No account yet: the address is searched by match code and an account is made from it.
        // The second look-up is needed because the upload wants the account as the system holds
        // it, and CreateCRMAccount is used here only for its success.
        if (konten.isEmpty()) {
            QString m = match;
            qint32 satzNr = adr.SucheADR(m);
            if (satzNr <= 0) continue;
            adr.GetADR(satzNr);
            if (!CreateCRMAccount(adr, *verbindung)) continue;
            if (!verbindung->FindAccountsByMatch(match, konten) || konten.isEmpty()) continue;
        }
        CRMUpload(BelegListe::Angebote, zugang, *status, verbindung, false, konten.first(), schritte);
    }
    adr.CloseADR();
    zk::MsgBox(QStringLiteral("Der Massenexport wurde abgeschlossen"), zk::MsgStyle::vbInformation,
               QStringLiteral("Abgeschlossen"));
}

// The link is asked for its installation only when the program mode is on.
bool CrmAn() { return zk::programModes().glCRMSupportEnabled && CrmAnbindung::current().Installiert(); }

// Holds a pointer to the grid and a lambda that refers to the list, so the result must not outlive
// `liste`.
ListenZugang ListenZugangVon(DokumentListeRahmen& liste) {
    ListenZugang z;
    z.grid = &liste.SS();
    z.kopfKanal = liste.KopfKanal();
    z.kopfLetzter = liste.KopfLetzter();
    z.schluesselArt = liste.logik().schluesselArt();
    z.folgeKanal = liste.FolgeKanal();
    z.folgeHoechster = liste.FolgeIndex();
    z.gitterFreigeben = [&liste](bool an) {
        if (liste.SSFeld) liste.SSFeld->setEnabled(an);
    };
    return z;
}

// Starts without a session and without a known account; a session obtained during the upload ends
// with this call.
bool ListeHochladen(BelegListe art, DokumentListeRahmen& liste, int status) {
    if (!CrmAn()) return false;
    ListenZugang z = ListenZugangVon(liste);
    std::unique_ptr<CrmVerbindung> verbindung;
    const bool ok = CRMUploadBeleg(art, z, status, verbindung, true, std::nullopt);
    // Written back even when the upload failed, since blocks may have been written before the
    // failure.
    liste.FolgeIndex() = z.folgeHoechster;
    return ok;
}

void ListeChanceZeigen(BelegListe art, DokumentListeRahmen& liste) {
    if (!CrmAn()) return;
    ListenZugang z = ListenZugangVon(liste);
    CRMShowOpportunity(art, z);
}

void ListeMassenexport(DokumentListeRahmen& liste) {
    if (!CrmAn()) return;
    ListenZugang z = ListenZugangVon(liste);
    CRMMassExportProc(z);
    liste.FolgeIndex() = z.folgeHoechster;
}

// Nichts is also the answer while the CRM items are off, so callers can't tell that case from one
// with nothing to do.
StufenAbgleich ListeStufeNachKopf(BelegListe art, DokumentListeRahmen& liste, int kopfStatus, int status) {
    if (!CrmAn()) return StufenAbgleich::Nichts;
    ListenZugang z = ListenZugangVon(liste);
    std::unique_ptr<CrmVerbindung> verbindung;
    const StufenAbgleich a = StufeNachKopf(art, z, kopfStatus, status, verbindung, MitFenster());
    liste.FolgeIndex() = z.folgeHoechster;
    return a;
}

}  // namespace zk::crm
