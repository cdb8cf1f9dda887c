// The import of an ONRE billing data carrier into the current project:
// the carrier read and checked (LV and order codes against the project's
// exchange file, the ÖNORM formulas' continuation rows, the library's own
// findings), then its service periods and BTC codes into the search
// tables and every sheet as a new measurement sheet, with a printed
// protocol of the numbers the sheets were stored under. A refused carrier
// leaves the project's files as they were, none created; a failure after
// the check takes the sheets this run stored off again, removes the files
// it created and answers False.
#include <QFile>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/AbrechnungImport.h"
#include "a2063/core/FormelHilfen.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/records/LVKopfLesen.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/Chains.h"
#include "base/storage/KeyedFile.h"
#include "docprint/core/PPLegendenCls.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

namespace zk::a2063 {

namespace AbrechnungImportLaufDetail {

const QString kModul = QStringLiteral("ABFComCls");

// The protocol's page: template, placeholders, footer, legend.
void ProtokollEinrichten(zk::print::PrintEngine& pp, PPLegendenCls& legende, const QString& titel) {
    const CurrentProject& lv = currentProject();
    const PrintSettings& druck = printSettings();
    pp.SetTemplateFile(BIBModul01::MitSlash(folderSettings().glExePf) + druck.glPPDruckKopfFile +
                       QStringLiteral(".dkf"));
    pp.SetTemplate(QStringLiteral("Standard_10"));
    std::vector<std::pair<QString, QString>> werte = {{QStringLiteral("<Firma>"), programIdentity().gFirma},
                                                      {QStringLiteral("<KopfText1>"), Txt(35)},
                                                      {QStringLiteral("<KopfText2>"), Txt(9810)},
                                                      {QStringLiteral("<ProjBez1>"), lv.gLVBez1},
                                                      {QStringLiteral("<ProjBez2>"), lv.gLVBez2},
                                                      {QStringLiteral("<AmblBez>"), QString()},
                                                      {QStringLiteral("<Titel1>"), titel},
                                                      {QStringLiteral("<ProjGew>"), lv.gLVGewerk}};
    // These placeholders are registered with an empty text, since the protocol has no value for
    // them.
    for (const char* leer : {"<BBTC>", "<BLZ>", "<BAZ>", "<BPR>", "<BTC>", "<LZ>", "<AZ>", "<PR>"})
        werte.emplace_back(QString::fromLatin1(leer), QString());
    werte.emplace_back(QStringLiteral("<#LOGO>"), druck.glPPLogoFile);
    werte.emplace_back(QStringLiteral("<#KADR>"), druck.glPPZusAdr);
    pp.SetPlaceholders(werte);
    BIBModul01::DruckFussInfo(pp, 1);
    legende.SetPPReferenz(pp);
    pp.LeftMargin(90);
    printSettings().gLegende = QStringLiteral("Leg_A2063_AMBLImport");
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    pp.StartDoc(3, 1, titel, QStringLiteral("H"), 0);
}

// The project's files of the run, closed however it ends.
struct Dateien {
    // k is the plain set of channel numbers and highest records handed to AbrechnungImport. The
    // channels themselves belong to the members below, so the numbers in k are void once those are
    // closed.
    AbrechnungImportKanaele k;
    LVKanal lv;
    FillKanal plt, pav, paf, pst;
    QStringList neu;  // the files this run created
    ~Dateien() {
        if (lv.kanal > 0) BIBModul01::DB_Close(lv.kanal, lv.warOffen);
    }
    // Closes the project's files and removes those this run created.
    void neueEntfernen() {
        // Closed first, because Windows does not remove a file that is still open. From here on
        // neither k nor an AbrechnungImport built on it can be used for file access.
        for (FillKanal* f : {&plt, &pav, &paf, &pst}) f->schliessen();
        for (const QString& pfad : neu)
            if (!QFile::remove(pfad))
                BIBModul01::Trace1(QStringLiteral("ABFComCls"),
                                   QStringLiteral("ARImport: {1} nicht entfernt"), pfad, 1);
        neu.clear();
    }
    void oeffnen(const QString& projekt) {
        k.projekt = projekt;
        // Noted before the first open, because opening makes a missing file and afterwards old and
        // new can no longer be told apart. A project with .PLT and .PAV but no others gets its
        // .PAF and .PST into neu.
        for (const char* ext : {".PLT", ".PAV", ".PAF", ".PST"})
            if (!QFile::exists(projekt + QLatin1String(ext))) neu << projekt + QLatin1String(ext);
        QStringList leer;
        QList<qint32> keine;
        qint16 n = 0;
        // Opens a file of chained blocks and reports its highest block. A failure throws, which
        // leaves the files after it unopened.
        const auto kette = [&](const QString& ext, qint16 breite, FillKanal& kanal, qint32& hoechster) {
            if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, projekt + ext, breite,
                                           QString(), QString(), kanal.kanal, hoechster, leer, keine, n,
                                           &kanal.warOffen))
                throw FillFehler{kFehlerNichtGeoeffnet, projekt + ext, QStringLiteral("DB_Folgedaten")};
        };
        // Opens a file of plain records and reports its last record, with the same throw on
        // failure.
        const auto satz = [&](const QString& ext, FillKanal& kanal, qint32& letzter) {
            QString pfad = projekt + ext;
            if (!BIBModul01::DB_Open(pfad, 101, kanal.kanal, letzter, kanal.warOffen) || kanal.kanal < 1)
                throw FillFehler{kFehlerNichtGeoeffnet, pfad, QStringLiteral("DB_Open")};
        };
        kette(QStringLiteral(".PLT"), 103, plt, k.pltHoechster);
        currentProject().gLVModus = 2;
        satz(QStringLiteral(".PAV"), pav, k.pavLetzter);
        kette(QStringLiteral(".PAF"), 109, paf, k.pafHoechster);
        satz(QStringLiteral(".PST"), pst, k.pstLetzter);
        // The channel numbers are copied once all four files are open, so k is complete only when
        // oeffnen returns without throwing.
        k.plt = plt.kanal;
        k.pav = pav.kanal;
        k.paf = paf.kanal;
        k.pst = pst.kanal;
    }
};

void CodeMelden(AbfComValidationResults& r, const QString& text, const QString& projekt,
                const QString& traeger, const QString& stelle) {
    // {1} in the text becomes the project's code and {2} the carrier's; stelle names the field the
    // finding belongs to.
    r.add(r.Meldungen, 0, AppHelper::FillPlaceholders(text, {projekt, traeger}), QString(), stelle);
}

}  // namespace AbrechnungImportLaufDetail

bool ABFComCls::ARImport(const QString& strONREFile) {
    namespace D = AbrechnungImportLaufDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("ARImport"), 4);
    if (!QFile::exists(strONREFile)) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("File Not Exist({1})"), strONREFile, 1);
        zk::MsgBox(AppHelper::FillPlaceholders(Txt(46445), {strONREFile}), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    if (!AbfComObj_) {
        BIBModul01::Trace(D::kModul, QStringLiteral("AbfComObj Is Nothing"), 1);
        zk::MsgBox(Txt(46590), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    AbfComProgress& fortschritt = AbfComObj_->Progress();
    bool ergebnis = false;
    int zaehler = 0;
    // dateien, lauf and blattNr stand outside the try block because the catch block needs them to
    // take the run back.
    D::Dateien dateien;
    std::unique_ptr<AbrechnungImport> lauf;
    QString blattNr;
    // Declared after dateien and therefore destroyed before it: the progress display goes first,
    // then the files are closed. Close is also called earlier on some paths, so it must bear being
    // called again.
    struct Ende {
        AbfComProgress& f;
        ~Ende() {
            Progress::current().StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString());
            f.Close();
            BIBModul01::Trace(D::kModul, QStringLiteral("~ARImport"), 4);
        }
    } ende{fortschritt};
    fortschritt.Init(Txt(49230), 10);
    fortschritt.Show();
    fortschritt.SetValue(++zaehler, Txt(49235));
    dateien.lv = schritte_.lvOeffnen(103);
    if (dateien.lv.kanal == -1) return false;
    try {
        const QString projekt = currentProject().gProjekt;
        fortschritt.SetValue(++zaehler, Txt(49245));
        Progress::current().StatusBar_Handler(StatusAction::StartProgress, 1, 0, Txt(14090));

        QString lvCode, auftragCode;
        AbfComStatus s;
        AbfComObj_XPLV = XplvObjekt(s);
        if (!AbfComObj_XPLV) throw FillFehler{s.nummer, s.beschreibung, QStringLiteral("AbfComObj_XPLV")};
        // Without an exchange file both codes stay empty, and a carrier that has codes of its own
        // is then reported as not matching.
        if (QFile::exists(projekt + QStringLiteral(".XPLV"))) {
            s = AbfComObj_XPLV->XPlvOpen(projekt + QStringLiteral(".XPLV"), kXPlvLesen, kXPlvGeteilt);
            if (s.ok()) s = AbfComObj_XPLV->XPlvLoad(AbfComPhase_XPLV);
            // The close runs even after a failed open or load. When both went wrong, the error of
            // the open or load is the one reported, since it is the cause.
            const AbfComStatus zu = AbfComObj_XPLV->XPlvClose();
            if (!s.ok() || !zu.ok())
                throw FillFehler{s.ok() ? zu.nummer : s.nummer, s.ok() ? zu.beschreibung : s.beschreibung,
                                 QStringLiteral("XPlvLoad")};
            if (AbfComPhase_XPLV && AbfComPhase_XPLV->Header) {
                lvCode = AbfComPhase_XPLV->Header->LVNummer;
                auftragCode = AbfComPhase_XPLV->Header->AuftragCode;
            }
            // Only the two codes were needed, so the project's phase is let go before the carrier
            // is loaded.
            AbfComPhase_XPLV.reset();
        }

        AbfComPhase_ = std::make_shared<AbfComPhase>();
        std::shared_ptr<AbfComValidationResults> befund;
        s = AbfComObj_->OnreLoad(*AbfComPhase_, strONREFile, befund);
        if (!s.ok()) throw FillFehler{s.nummer, s.beschreibung, QStringLiteral("OnreLoad")};
        AbfComPhase& phase = *AbfComPhase_;
        // Ten steps are kept for the work besides the sheets. Six of them are counted outside the
        // loop, so five sheets give a maximum of 15 and a last value of 11.
        fortschritt.SetMax(phase.Aufmassblaetter.Count() + 10);
        // A carrier without a header counts as having empty codes, which match only a project
        // whose codes are empty as well.
        const QString traegerLV = phase.Header ? phase.Header->LVNummer : QString();
        const QString traegerAuftrag = phase.Header ? phase.Header->AuftragCode : QString();
        // The codes are compared exactly, so a difference in case or blanks counts. Both are
        // tested on their own, and a carrier can get two findings.
        if (traegerLV != lvCode || traegerAuftrag != auftragCode) {
            if (!befund) befund = std::make_shared<AbfComValidationResults>();
            if (traegerLV != lvCode)
                D::CodeMelden(
                    *befund,
                    QStringLiteral("Der LV Code vom aktuellen Projekt '{1}' ist nicht identisch mit dem LV "
                                   "Code vom Datenträger '{2}'!"),
                    lvCode, traegerLV, QStringLiteral("LVCode"));
            if (traegerAuftrag != auftragCode)
                D::CodeMelden(
                    *befund,
                    QStringLiteral("Der Auftrag Code vom aktuellen Projekt '{1}' ist nicht identisch mit "
                                   "dem Auftrag Code vom Datenträger '{2}'!"),
                    auftragCode, traegerAuftrag, QStringLiteral("AuftragCode"));
        }
        // A row can hold a second entry with its own content and formula, so both are checked. The
        // sheet, position and formula numbers passed along tell where a finding lies.
        for (const auto& blatt : phase.Aufmassblaetter) {
            if (!blatt) continue;
            for (const auto& z : blatt->Zeilen) {
                if (!z) continue;
                if (befund && z->Inhalt && z->Inhalt->ONFormel)
                    CheckONormFormelFolgezeilen(*z->Inhalt, *befund, blatt->Nummer, z->PosNr,
                                                QString::number(z->Inhalt->ONFormel->Nummer));
                if (befund && z->Eintrag2 && z->Eintrag2->Inhalt && z->Eintrag2->Inhalt->ONFormel)
                    CheckONormFormelFolgezeilen(*z->Eintrag2->Inhalt, *befund, blatt->Nummer,
                                                z->Eintrag2->PosNr,
                                                QString::number(z->Eintrag2->Inhalt->ONFormel->Nummer));
            }
        }
        if (befund) {
            fortschritt.Close();
            const qint32 fehler = PrintValidationResults(befund, &phase, 0);
            // Findings that are not counted as errors are printed and the import goes on. On the
            // refusal ergebnis is still false and no project file besides the bill of quantities
            // has been opened.
            if (fehler > 0) return false;
        }
        // Only a carrier that passed its checks reaches the project's files:
        // the header is read (and mended) and the sheet, formula and
        // search-table files opened, made when missing; a refused one leaves none.
        if (!BIBModul01::LVKopfLesen(dateien.lv.kanal, 0))
            BIBModul01::Trace(D::kModul, QStringLiteral("ARImport: LV-Kopf nicht lesbar"), 1);
        dateien.oeffnen(projekt);
        BIBModul01::Trace(D::kModul, QStringLiteral("ARImport: Projektdateien geöffnet"), 4);
        // From here on a failure may have sheets to take off again. If oeffnen throws, this line
        // is not reached and the catch block merely removes the new files.
        ergebnis = true;

        fortschritt.SetValue(++zaehler, Txt(49270));
        // protokollDruck, when set, supplies the print engine in place of the default one.
        std::unique_ptr<zk::print::PrintEngine> pp =
            protokollDruck ? protokollDruck() : std::make_unique<zk::print::PrintEngine>();
        PPLegendenCls legende;
        D::ProtokollEinrichten(*pp, legende, Txt(10245));
        // Needs the channels that oeffnen filled in. pp lives only inside the try block while lauf
        // outlives it, so the catch block asks lauf for nothing but its list of stored sheets.
        lauf = std::make_unique<AbrechnungImport>(dateien.k, phase, pp.get());
        if (phase.Header)
            for (const auto& lz : phase.Header->LZListe)
                if (lz) lauf->Periode(lz->JahrMonat);
        fortschritt.SetValue(++zaehler, Txt(49255));
        ImportLeistungsteiltabelle(phase, true);
        fortschritt.SetValue(++zaehler, Txt(49260));
        ImportUmrechnungsprozentsaetze(phase);
        fortschritt.SetValue(++zaehler, Txt(49265));
        lauf->BTCCodes();
        for (const auto& blatt : phase.Aufmassblaetter) {
            if (!blatt) continue;
            // Remembered so that a failure can name the sheet it happened in. It is cleared after
            // the loop, so a failure in finishing the protocol is not blamed on the last sheet.
            blattNr = blatt->Nummer;
            fortschritt.SetValue(++zaehler, Txt(49250) + u' ' + blatt->Nummer);
            lauf->Blatt(*blatt);
        }
        blattNr.clear();
        fortschritt.Close();
        if (pp->EndDoc()) pp->ShowViewer(true);
    } catch (const FillFehler& e) {
        BIBModul01::Trace3(D::kModul, QStringLiteral("Fehler {1} - {2}, {3}"), e.nummer, e.beschreibung,
                           e.quelle, 1);
        QString prompt = Txt(46450) + QLatin1Char('\n') + Txt(1110) + QStringLiteral(": {2} - {3}");
        // The line about the sheet is added only when one was being stored. blattNr is the fourth
        // value passed below, which is empty and without a use otherwise.
        if (!blattNr.isEmpty()) prompt += QLatin1Char('\n') + Txt(86701);
        zk::MsgBox(AppHelper::FillPlaceholders(prompt, {strONREFile, e.nummer, e.beschreibung, blattNr}),
                   MsgStyle::vbCritical, Txt(1110));
        // ergebnis is set some steps before lauf is made, so both are tested: a failure while the
        // protocol is set up has no sheets to take back.
        if (ergebnis && lauf) {
            // Each number is looked up again right before its delete, so no record number found
            // before an earlier delete is relied on. A sheet that is not found is passed over, and
            // one that cannot be deleted is traced while the loop goes on.
            for (const QString& nr : lauf->eingefuegt()) {
                QString key = nr;
                qint32 letzter = 0, satz = 0;
                bool gefunden = false;
                if (BIBModul01::DB_Seek(key, letzter, 10, dateien.pav.kanal, satz, gefunden) && gefunden &&
                    !BIBModul01::DB_Delete(currentProject().gProjekt + QStringLiteral(".PAV"), satz))
                    BIBModul01::Trace1(D::kModul, QStringLiteral("ARImport: AMBL {1} nicht entfernt"), nr, 1);
            }
        }
        // Must come after the loop above, which still seeks through the open .PAV channel that
        // this call closes.
        dateien.neueEntfernen();
        return false;
    }
    return ergebnis;
}

}  // namespace zk::a2063
