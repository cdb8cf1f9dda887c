// The export of the current project's bill of quantities as a data
// carrier: the phase filled, checked and written by the library; a carrier
// with errors deleted again; the findings presented.
#include <QFile>

#include "a2063/core/A2063Version.h"
#include "a2063/core/ABFComCls.h"
#include "a2063/core/ExchangeHost.h"
#include "a2063/core/LVExportOptionen.h"
#include "a2063/core/LVExportPruefung.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"

namespace zk::a2063 {

namespace ABFComClsExportDetail {

// Runs an export from the project files to the finished carrier. LVExport has FillPhaseFromLV
// build the phase, which also creates AbfComObj_XPLV and leaves lvSaetze_ and ausLVUebernommen_
// for LVPositionenPruefen. Checks and saving write their findings into one shared result object,
// which FehlerPruefen then evaluates to decide whether the written file may stay. Failures in the
// checks or in saving travel as FillFehler to a single handler in LVExport. The findings are
// presented after the window lock has been released.
const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;
constexpr int kGewerkZeilen = 3000;  // the most lines a trade chain is read with
// Stands at the start of a message's Zusatz; FehlerPruefen recognises it there and cuts it off, so
// the presented text does not contain it.
const QString kLeereLuecke = QStringLiteral("#?EmptyLuecke?#");

// The calling windows disabled while the export runs, enabled again and the
// progress closed however it ends.
struct FensterSperre {
    // Held by reference, so AbfComObj_, which owns the progress, has to outlive the lock.
    AbfComProgress& fortschritt;
    explicit FensterSperre(AbfComProgress& p) : fortschritt(p) {
        ExchangeHost::current().setEnabled(HostFenster::LVFrm, false);
        ExchangeHost::current().setEnabled(HostFenster::AufrufFenster, false);
    }
    // Also runs on the early returns inside the block. The message box of the save handler appears
    // before this point, while the windows are still disabled.
    ~FensterSperre() {
        ExchangeHost::current().setEnabled(HostFenster::LVFrm, true);
        ExchangeHost::current().setEnabled(HostFenster::AufrufFenster, true);
        fortschritt.Close();
    }
};

// The group's key data: the header's, for a group with an entry.
std::shared_ptr<AbfComLBKenndaten> GruppenLB(const AbfComPhase& phase, const AbfComPosition* gruppe) {
    // The group only has to exist; its content is not looked at, so each group of a phase gets the
    // same key data. Without a group or a header the result is null.
    if (!gruppe || !phase.Header) return nullptr;
    return phase.Header->LBKenndaten;
}

}  // namespace ABFComClsExportDetail

// An empty gap that the library reports as a warning is an error of the
// carrier; true when the messages hold an error.
static bool FehlerPruefen(AbfComValidationResults& ergebnis) {
    using namespace ABFComClsExportDetail;
    // Severity 0 is an error and 1 a warning. A warning whose Zusatz is the marker followed by
    // "01.02" becomes severity 0 with Zusatz "01.02". The loop goes on after the first error
    // because the remaining marked messages still have to be rewritten before they are presented.
    bool fehler = false;
    for (const auto& m : ergebnis.Meldungen) {
        if (!m) continue;
        if (m->Schwere == 0) {
            fehler = true;
        } else if (m->Schwere == 1 && m->Zusatz.left(kLeereLuecke.size()) == kLeereLuecke) {
            m->Zusatz = m->Zusatz.mid(kLeereLuecke.size());
            m->Schwere = 0;
            fehler = true;
        }
    }
    return fehler;
}

// True needs both a successful presentation and findings without an error. The exits before the
// presentation return false and show no findings.
bool ABFComCls::LVExport(const LVExportArgs& a) {
    using namespace ABFComClsExportDetail;
    BIBModul01::Trace(kModul, QStringLiteral("LVExport"), kDetail);
    if (!AbfComObj_) return false;
    AbfComProgress& fortschritt = AbfComObj_->Progress();
    std::shared_ptr<AbfComPhase> phase;
    bool fehler = false;
    {
        const FensterSperre sperre(fortschritt);
        fortschritt.Start(Txt(48975), 20);
        fortschritt.Show();
        fortschritt.StepText(Txt(6765));
        FillPhaseFromLVArgs f;
        f.ProjektPfad = currentProject().gProjekt;
        f.LvArt = a.LvArt;
        f.bExportPA = a.bExportPA;
        f.bExportBerechneteMengen = a.bExportBerechneteMengen;
        f.bExportGrafiken = a.bExportGrafiken;
        f.OnXHTMLEditConvert = a.ctlOnXHTMLEdit;
        f.strONLVFile = a.strONLVFile;
        f.KAVarExport = a.KAVarExport;
        f.ZAuftNr = a.ZAuftNr;
        f.bUsePriceInfoFromZA = true;
        phase = FillPhaseFromLV(f);
        // Here -1 means switched on. Codes that cannot be filled in completely are only traced,
        // and the export continues.
        if (phase && a.bExportMengenberechnungAKZ == -1 &&
            !FillMengenberechnungAKZfromBTC(currentProject().gProjekt, *phase))
            BIBModul01::Trace(kModul, QStringLiteral("FillMengenberechnungAKZfromBTC: nicht alle Dateien"),
                              1);
        // Keeps its defaults for other kinds of LvArt and when record 17 cannot be read; the
        // supplementary offer then works with those defaults.
        LVKopfWerte kopfWerte;
        if (a.LvArt == 9) {
            FillKanal plv;
            QString datei = LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"));
            qint32 letzter = 0;
            if (BIBModul01::DB_Open(datei, 102, plv.kanal, letzter, plv.warOffen) && plv.kanal > 0 &&
                !LVKopfWerteLesen(plv.kanal, kopfWerte))
                BIBModul01::Trace(kModul, QStringLiteral("LVExport: Satz 17 nicht lesbar"), 1);
            // A refused confirmation drops the phase, so the export leaves through the common exit
            // below and no carrier is written.
            if (phase && !ZusatzangebotBestaetigen(*phase, a.ZAuftNr, kopfWerte.mehrerePreisanteile))
                phase.reset();
        }
        // AbfComObj_XPLV can be tested only now, because FillPhaseFromLV creates it anew on each
        // call.
        if (!phase || !AbfComObj_XPLV) {
            BIBModul01::Trace(kModul, QStringLiteral("AbfComObj_XPLV Is Nothing"), kDetail);
            return false;
        }

        BIBModul01::Trace(kModul, QStringLiteral("SAVE Block"), kDetail);
        try {
            const AbfComExportOptionen optionen = ExportOptionenAus(a);
            // Must exist before LVPositionenPruefen, which dereferences it. A new object for each
            // export keeps findings of an earlier run out of the decision about this file.
            AbfComValidationResults_ = std::make_shared<AbfComValidationResults>();
            fortschritt.StepText(Txt(49000));
            // The order counts: the checks use the records of the fill just done, the
            // supplementary data and bidder prices then change the phase, and OnlvSave writes it
            // as it stands after that.
            LVPositionenPruefen(*phase, a);
            if (a.LvArt == 9) ZusatzangebotAngaben(*phase, a.ZAuftNr, kopfWerte.zusatzangebotePtr);
            if (a.PV_Export != 0) {
                fortschritt.StepText(Txt(49005));
                FillPhaseFromPV(currentProject().gProjekt, *phase, a.PV_BieterNr);
            }
            fortschritt.StepText(Txt(49010));
            const AbfComStatus s =
                AbfComObj_XPLV->OnlvSave(*phase, *AbfComValidationResults_, a.strONLVFile, optionen);
            // Turned into the same exception that the checks throw, so both kinds of failure share
            // one trace and one message.
            if (!s.ok()) throw FillFehler{s.nummer, s.beschreibung, QStringLiteral("OnlvSave")};
            // Evaluated after saving, since OnlvSave adds its own findings to those of the checks.
            fehler = FehlerPruefen(*AbfComValidationResults_);
            // Testing for the file first avoids a trace when none was written. If deleting fails,
            // fehler stays true and the export still returns false.
            if (fehler && QFile::exists(a.strONLVFile) && !QFile::remove(a.strONLVFile))
                BIBModul01::Trace1(kModul, QStringLiteral("LVExport: {1} nicht gelöscht"), a.strONLVFile, 1);
        } catch (const FillFehler& e) {
            BIBModul01::Trace3(kModul, QStringLiteral("FehlerSave: {1} - {2}, {3}"), e.nummer, e.beschreibung,
                               e.quelle, 1);
            const QString prompt = Txt(46670) + QLatin1Char('\n') + Txt(1110) + QStringLiteral(": {2} - {3}");
            zk::MsgBox(AppHelper::FillPlaceholders(prompt, {a.strONLVFile, e.nummer, e.beschreibung}),
                       MsgStyle::vbCritical, Txt(1110));
            return false;
        }
    }
    // A subcontractor quote, marked by -1, passes false here.
    bool meldung = a.IsNUAngebot != -1;
    // The presentation stands on the left of the && so that it runs even when fehler is set; in
    // the other order the user would not see the errors that cost the carrier.
    return StartPresentValidationResults(nullptr, AbfComValidationResults_, phase, a.strONLVFile, meldung) &&
           !fehler;
}

// Relies on FillPhaseFromLV having run just before, for lvSaetze_ and ausLVUebernommen_. Failures
// to open or read are thrown as FillFehler, so a caller needs a handler as LVExport has.
void ABFComCls::LVPositionenPruefen(AbfComPhase& phase, const LVExportArgs& a) {
    using namespace ABFComClsExportDetail;
    FillKanal plv;
    QString datei = LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"));
    qint32 letzter = 0;
    // The positions come from memory; the file is opened for its last record number, which bounds
    // the progress, and for SetPhaseA2063Version at the end.
    if (!BIBModul01::DB_Open(datei, 102, plv.kanal, letzter, plv.warOffen) || plv.kanal < 1)
        throw FillFehler{kFehlerNichtGeoeffnet, datei, QStringLiteral("DB_Open")};
    LVPruefEingabe e;
    e.lvArt = a.LvArt;
    e.lvVersion = currentProject().gLVVersion();
    e.ausLVUebernommen = ausLVUebernommen_;
    e.lbKenndaten = &GruppenLB;
    e.lbDatei = [](const AbfComLBKenndaten& lb) { return GetLBVersionen(lb); };
    LVExportPruefung pruefung(phase, e, *AbfComValidationResults_);
    // A subcontractor quote marks the positions of the chosen trades; the
    // trades stand in the chains "G" of the ".PLT".
    const bool nuAngebot = a.IsNUAngebot == -1;
    const AbfComExportOptionen optionen = ExportOptionenAus(a);
    FillKanal kette;
    qint32 ketteHoechster = 0;
    if (nuAngebot) {
        const QString plt = LVDatei(currentProject().gProjekt, QStringLiteral(".PLT"));
        QStringList zeilen;
        QList<qint32> bloecke(2, 0);
        qint16 anzahl = 0;
        if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kKurztextZeile, QString(),
                                       {}, kette.kanal, ketteHoechster, zeilen, bloecke, anzahl,
                                       &kette.warOffen))
            throw FillFehler{kFehlerNichtGeoeffnet, plt, QStringLiteral("DB_Folgedaten")};
    }
    // The records as the fill read them a moment ago.
    Progress::current().StatusBar_Handler(StatusAction::StartProgress, kLVErsterPositionsSatz, letzter,
                                          Txt(49000));
    // Counts along with lvSaetze_, whose first entry belongs to the first position record: the
    // third entry is checked as kLVErsterPositionsSatz + 2. An entry left out of the list would
    // shift the record numbers of those after it.
    qint32 r = kLVErsterPositionsSatz;
    for (const LVPruefSatz& s : lvSaetze_) {
        if (r % 10 == 0) Progress::current().StatusBar_Handler(StatusAction::Step, r, 0, QString());
        pruefung.satz(r++, s.kenn, s.posNr, s.menge);
        if (!nuAngebot) continue;
        // Stays empty for a record without a trade chain; SubunternehmerMarke is called all the
        // same, with an empty trade.
        QString gewerk;
        if (s.gewerkKette > 0) {
            QList<qint32> bloecke(kGewerkZeilen + 1, 0);
            // The start of the chain goes into slot 1, and slot 0 stays unused; that is why the
            // list has one element more than kGewerkZeilen.
            bloecke[1] = s.gewerkKette;
            if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, kKurztextZeile, QStringLiteral("G"), s.posNr,
                                                           kette.kanal, ketteHoechster, bloecke, gewerk, 32)))
                throw FillFehler{kFehlerAllgemein,
                                 QStringLiteral("Gewerk %1 nicht lesbar").arg(s.posNr.trimmed()),
                                 QStringLiteral("DB_TextLines")};
        }
        SubunternehmerMarke(phase, s.posNr, gewerk, optionen, a.strNUGewerk);
    }
    // Comes after the loop, when each record has been passed to the check.
    pruefung.uebernommeneMelden();
    if (!SetPhaseA2063Version(plv.kanal, phase))
        BIBModul01::Trace(kModul, QStringLiteral("SetPhaseA2063Version: Satz 17 nicht lesbar"), 1);
    Progress::current().StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString());
}

}  // namespace zk::a2063
