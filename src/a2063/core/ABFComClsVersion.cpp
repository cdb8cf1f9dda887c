// A new version of an additional offer taken from an A 2063 carrier into
// the current project: quantity and the first two price components of each
// position of the same offer into its record, the offer's stand into the
// ".XPLV" phase, the values into the position's quantity-version table, and
// a report of the positions whose values change.
//
// A failure ends the run with a message naming the carrier and the cause;
// the report so far is shown (it lists the records written before, which
// stay) and the ".XPLV" is not saved.
#include "a2063/core/ABFComCls.h"
#include "a2063/core/AbfWrapperCls.h"
#include "a2063/core/LVImportLauf.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/Paths.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Progress.h"
#include "base/storage/BoqLookup.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/PPLegendenCls.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace zk::a2063 {

namespace ABFComClsVersionDetail {

// Takes the positions of a loaded carrier phase over into the open project and reports what
// changes. LVVerImport opens the position file, the table file and the project phase, loads the
// carrier and walks through its positions; each one that matches a record of the same offer is
// compared, reported, and written. Bericht prints the comparison, so it has to see a record before
// the new values go into it. Position and table records are written one by one during the loop,
// the phase once after it. Failures inside the loop travel as ImportFehler to one handler, after
// which the files are closed and the report is shown.
const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;
constexpr int kRot = 255;

// The status bar's progress, ended however the run ends.
struct Statuszeile {
    Statuszeile() { Progress::current().StatusBar_Handler(StatusAction::StartProgress, 1, 0, Txt(14090)); }
    ~Statuszeile() { Progress::current().StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString()); }
    // A copy would end the progress a second time, so copying is ruled out.
    Statuszeile(const Statuszeile&) = delete;
    Statuszeile& operator=(const Statuszeile&) = delete;
};

// The report of the run: one block per position whose values change.
class Bericht {
public:
    // Takes over the engine and starts the document at once. A null engine is allowed: the report
    // then stays silent, since the other public methods test for it first.
    Bericht(std::unique_ptr<zk::print::PrintEngine> pp, const QString& datei, const QStringList& namen)
        : pp_(std::move(pp)) {
        // The first two letters of each component name serve as its label: "Lohn" becomes "Lo.:".
        // A name missing from the list gives just ".:", because value() returns an empty text
        // beyond the end.
        for (int i = 0; i < 2; ++i) namen_[i] = namen.value(i).left(2) + QStringLiteral(".:");
        if (!pp_) return;
        pp_->SetTemplateFile(BIBModul01::MitSlash(folderSettings().glExePf) +
                             printSettings().glPPDruckKopfFile + QStringLiteral(".dkf"));
        pp_->SetTemplate(QStringLiteral("Standard_02"));
        pp_->SetPlaceholders({{QStringLiteral("<Titel1>"), Txt(10710)},
                              {QStringLiteral("<Bez>"), BIBModul01::PfadKuerzen(datei)}});
        printSettings().gLegende = QString();
        pp_->LeftMargin(0);
        PPLegendenCls legende;
        legende.SetPPReferenz(*pp_);
        BIBModul01::DruckFussInfo(*pp_, 1);
        BIBModul01::PPDruckEinstellungen(*pp_, -1, QString());
        (void)pp_->StartDoc(3, 1, Txt(10710), QStringLiteral("H"), 0);
    }
    Bericht(const Bericht&) = delete;
    Bericht& operator=(const Bericht&) = delete;

    // Prints old values, new values and their differences in three rows. `satz` must still hold
    // the old values, so the call has to come before the record is changed. A negative `standAlt`
    // means that the old stand is unknown, and its place stays blank.
    void block(const GLTyp::LVPosSatz& satz, const AbfComPosition& neu, qint32 standAlt, double a1,
               double a2) {
        if (!pp_) return;
        const auto& z = numberSettings();
        const QString mengenFormat = z.gFmtLVZusatzLeer;
        const QString preisFormat = z.gFmtLVPreisLeer;
        const double breite = pp_->GetPageWidth();
        pp_->SetFont(std::nullopt, std::nullopt, true);
        pp_->PrintText(0, satz.PosNr.trimmed(), 1, false);
        pp_->PrintText(350, satz.Kurztext.trimmed(), 1, false);
        pp_->PrintText(breite, Txt(10715) + QStringLiteral(": ") + QString::number(satz.Feld354), 2, false);
        pp_->NewLine(1.0);
        pp_->SetFont(std::nullopt, std::nullopt, false);
        pp_->PrintText(350, Txt(1635), 1, false);
        pp_->PrintText(650, InputMaskRules::FormatZahl(satz.Menge, mengenFormat), 2, false);
        pp_->PrintText(680, satz.Einheit.trimmed(), 1, false);
        pp_->PrintText(780, namen_[0], 1, false);
        pp_->PrintText(1080, InputMaskRules::FormatZahl(satz.Anteil1, preisFormat), 2, false);
        pp_->PrintText(1180, namen_[1], 1, false);
        pp_->PrintText(1480, InputMaskRules::FormatZahl(satz.Anteil2, preisFormat), 2, false);
        if (standAlt >= 0) pp_->PrintText(breite, ABFComCls::GetLVArtText(qint16(standAlt)), 2, false);
        pp_->NewLine(1.0);
        pp_->PrintText(350, Txt(1640), 1, false);
        pp_->PrintText(650, InputMaskRules::FormatZahl(neu.Menge, mengenFormat), 2, false);
        pp_->PrintText(1080, InputMaskRules::FormatZahl(a1, preisFormat), 2, false);
        pp_->PrintText(1480, InputMaskRules::FormatZahl(a2, preisFormat), 2, false);
        // Stand 3 is printed in red; the colour is set back right after, so the difference row
        // starts in normal colour.
        if (neu.ZusatzangebotsStand == 3) pp_->TextColor(kRot);
        pp_->PrintText(breite, ABFComCls::GetLVArtText(qint16(neu.ZusatzangebotsStand)), 2, false);
        pp_->TextColor(0);
        pp_->NewLine(1.0);
        pp_->DrawHLine(1, 0, 350, breite);
        pp_->PrintText(350, Txt(7395), 1, false);
        // The differences are new minus old: a quantity going from 10 to 8 shows -2, in red
        // because it is negative.
        differenz(650, neu.Menge - satz.Menge, mengenFormat);
        differenz(1080, a1 - satz.Anteil1, preisFormat);
        differenz(1480, a2 - satz.Anteil2, preisFormat);
        pp_->NewLine(1.0);
        pp_->MoveDown(15);
    }
    // Shows the report in the viewer (`zeigen`), or drops it.
    void beenden(bool zeigen) {
        // The engine is released at the end, so a further call of this method or of block does
        // nothing.
        if (!pp_) return;
        pp_->EndDoc();
        if (zeigen) pp_->ShowViewer(true);
        pp_.reset();
    }

private:
    void differenz(double x, double wert, const QString& format) {
        if (wert < 0) pp_->TextColor(kRot);
        pp_->PrintText(x, InputMaskRules::FormatZahl(wert, format), 2, false);
        if (wert < 0) pp_->TextColor(0);
    }
    std::unique_ptr<zk::print::PrintEngine> pp_;
    QString namen_[2];
};

}  // namespace ABFComClsVersionDetail

// Returns true only if the run reached its end and the phase was saved or there was none to save.
// Carrier positions without a matching record are skipped and do not make the run fail. Records
// already written are not taken back when a later position fails.
bool ABFComCls::LVVerImport(const QString& ONLVFile) {
    using namespace ABFComClsVersionDetail;
    BIBModul01::Trace(kModul, QStringLiteral("LVVerImport"), kDetail);
    const auto& p = currentProject();
    Statuszeile status;
    QString plvDatei = LVDatei(p.gProjekt, QStringLiteral(".PLV"));
    ImportKanal plv;
    ImportKanal plt;
    LVKopfWerte kopf;
    // Opened before the try block because the report needs the component names from the file's
    // head. A failure is only remembered here and thrown inside the block, so that it reaches the
    // same handler as the others.
    const bool offen = BIBModul01::DB_Open(plvDatei, 101, plv.kanal, plv.letzter, plv.warOffen) &&
                       plv.kanal > 0 && LVKopfWerteLesen(plv.kanal, kopf);
    Bericht bericht(versionDruck ? versionDruck() : std::make_unique<zk::print::PrintEngine>(), ONLVFile,
                    kopf.preisanteilNamen);
    AbfWrapperCls wrapper(fabrik_, schritte_);
    bool ergebnis = false;
    try {
        if (!offen) throw ImportFehler{{}, plvDatei};
        QString pltDatei = LVDatei(p.gProjekt, QStringLiteral(".PLT"));
        if (!BIBModul01::DB_Open(pltDatei, 101, plt.kanal, plt.letzter, plt.warOffen) || plt.kanal < 1)
            throw ImportFehler{{}, pltDatei};
        // A failed open was reported by the wrapper; nothing is written then.
        if (!wrapper.OpenAbf(p.gProjekt, 2, 3)) {
            bericht.beenden(false);
            return false;
        }
        const bool tabelle = kopf.mehrerePreisanteile == 1;
        if (!AbfComObj_) throw ImportFehler{{}, Txt(46590)};
        // A fresh object for each run, so that findings of an earlier carrier do not mix with
        // these.
        AbfComValidationResults_ = std::make_shared<AbfComValidationResults>();
        std::shared_ptr<AbfComPhase> version;
        const AbfComPhase leer;
        const AbfComStatus s = AbfComObj_->OnlvLoadZusatz(AbfComPhase_ ? *AbfComPhase_ : leer,
                                                          *AbfComValidationResults_, ONLVFile, version);
        if (!s.ok()) throw ImportFehler{{}, QStringLiteral("%1 - %2").arg(s.nummer).arg(s.beschreibung)};
        // No phase: the findings are printed and nothing is taken over.
        if (!version) {
            (void)PrintValidationResults(AbfComValidationResults_, nullptr, 0);
            bericht.beenden(false);
            BIBModul01::Trace(kModul, QStringLiteral("~LVVerImport: keine Phase"), kDetail);
            return false;
        }
        const auto projektPhase = wrapper.Phase();
        for (qint32 i = 0; i < version->PositionsListe.Count(); ++i) {
            const auto neu = version->PositionsListe.GetItem(i);
            Progress::current().StatusBar_Handler(StatusAction::Step, i, 0, QString());
            if (!neu || neu->Art != 5) continue;
            // The search gets a copy of the number; the error messages below use the position's
            // own one.
            QString nummer = neu->PosNr;
            qint32 letzter = 0;
            const qint32 nr = BIBModul01::PLV_PositionSuchen(nummer, p.gProjekt, -1, letzter);
            // Record numbers up to kLVErsterPositionsSatz are not taken as a hit, and the position
            // is passed over without a message.
            if (nr <= kLVErsterPositionsSatz) continue;
            QByteArray b(kLVSatzLaenge, '\0');
            if (!zk::storage::GetRecord(plv.kanal, nr, b).ok())
                throw ImportFehler{neu->PosNr.trimmed(), plvDatei};
            GLTyp::LVPosSatz satz = GLTyp::LVPosSatz::fromBytes(b);
            // The same position number is not enough: the record must also belong to the same
            // additional offer, otherwise it stays untouched.
            if (neu->Zusatzangebot != satz.Feld354) continue;
            const auto eintrag =
                projektPhase ? projektPhase->PositionsListe.Item(satz.PosNr.trimmed()) : nullptr;
            // A position missing from the project phase is only traced. Its record is still
            // updated, but there is no stand to carry over.
            if (!eintrag)
                BIBModul01::Trace1(kModul, QStringLiteral("LVVerImport: {1} fehlt in der Phase"),
                                   satz.PosNr.trimmed(), kDetail);
            const AbfComPositionPreis* preis = neu->PositionsPreis.get();
            // A position without a price object counts as having both components 0, and these
            // zeros are compared and written like other values.
            const double a1 = preis ? preis->Anteil1 : 0;
            const double a2 = preis ? preis->Anteil2 : 0;
            // The numbers are compared exactly, without a tolerance, so even a difference too
            // small to show in the printed format brings the position into the report.
            const bool gleich = neu->Menge == satz.Menge && a1 == satz.Anteil1 && a2 == satz.Anteil2;
            // A changed stand or a missing phase entry is enough for a block, even with equal
            // numbers. The test has to come before the stand is overwritten below.
            if (!gleich || !eintrag || eintrag->ZusatzangebotsStand != neu->ZusatzangebotsStand)
                bericht.block(satz, *neu, eintrag ? eintrag->ZusatzangebotsStand : -1, a1, a2);
            satz.Menge = neu->Menge;
            satz.Anteil1 = a1;
            satz.Anteil2 = a2;
            if (eintrag) eintrag->ZusatzangebotsStand = neu->ZusatzangebotsStand;
            if (tabelle && satz.Feld349 >= 1) {
                std::vector<GLTyp::ZahlenSatz> eintraege;
                if (!schritte_.mengenVersionenLesen(satz, plt.kanal, plt.letzter, eintraege))
                    throw ImportFehler{neu->PosNr.trimmed(), Txt(86615)};
                bool geaendert = false;
                // Starts at 1: the first entry of the table is left as it is.
                for (size_t j = 1; j < eintraege.size(); ++j) {
                    GLTyp::ZahlenSatz& e = eintraege[j];
                    // The table numbers the offers one higher than the record: for offer 2 in the
                    // record the entries with Angebot 3 are updated.
                    if (e.Angebot - 1 != satz.Feld354) continue;
                    e.Stand = static_cast<qint16>(neu->ZusatzangebotsStand);
                    e.Menge = neu->Menge;
                    e.Anteil1 = a1;
                    e.Anteil2 = a2;
                    // Components 3 and 4 are not carried by the library yet.
                    geaendert = true;
                }
                // The table is written only if an entry matched, and before the position's record.
                // If this fails, the record keeps its old values in the file.
                if (geaendert && !schritte_.mengenVersionenSchreiben(satz, eintraege, plt.kanal, plt.letzter))
                    throw ImportFehler{neu->PosNr.trimmed(), Txt(86615)};
            }
            if (!zk::storage::PutRecord(plv.kanal, nr, satz.toBytes()).ok())
                throw ImportFehler{neu->PosNr.trimmed(), plvDatei};
        }
        // Reached only when the whole loop went through; an ImportFehler jumps past it, so the
        // changed stands are not saved.
        wrapper.SaveAbf();
        // A failed save was reported by the wrapper and dropped its phase.
        ergebnis = !projektPhase || wrapper.Phase();
    } catch (const ImportFehler& f) {
        ImportFehlerMelden(ONLVFile, f, 86610);
        ergebnis = false;
    }
    // Reached after success and after a reported ImportFehler alike. Both files and the wrapper
    // are closed before the report is shown.
    plt.schliessen();
    plv.schliessen();
    wrapper.CloseAbf();
    bericht.beenden(true);
    BIBModul01::Trace(kModul, QStringLiteral("~LVVerImport"), kDetail);
    return ergebnis;
}

}  // namespace zk::a2063
