// The LV import frame: an A 2063 carrier (or a phase the caller built) read
// and checked into a phase, the project's LV files opened and closed around
// the run, and the result decided.
//
// The run is all or nothing towards the project's ".XPLV": the phase is
// saved only after every item was written. A failure after the decision is
// reported with the position where the run stopped, the result is False,
// and a normal import takes the position records it appended off again;
// chains and search-table entries written before stay (a repeated import
// writes them again).
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include "a2063/core/A2063Version.h"
#include "a2063/core/ExchangeHost.h"
#include "a2063/core/LVImportLauf.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/records/LVKopfLesen.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "printengine/core/PrintEngine.h"

namespace zk::a2063 {

namespace ABFComClsImportDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;
constexpr qint16 kTextZeile = 103;

QString StatusText(const AbfComStatus& s) {
    return QStringLiteral("%1 - %2").arg(s.nummer).arg(s.beschreibung);
}

// The host windows locked while the run works, unlocked, the progress
// closed and the status bar's progress ended however it ends. Unlocking
// early (the validation's printout) is not undone.
class Sperre {
public:
    Sperre(AbfComProgress& fortschritt, bool direkt) : fortschritt_(fortschritt), direkt_(direkt) {
        if (!direkt_) ExchangeHost::current().setEnabled(HostFenster::AufrufFenster, false);
    }
    ~Sperre() {
        freigeben();
        if (status_) Progress::current().StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString());
    }
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    void freigeben() {
        if (frei_) return;
        frei_ = true;
        if (!direkt_) ExchangeHost::current().setEnabled(HostFenster::AufrufFenster, true);
        fortschritt_.Close();
    }
    void statusStarten() {
        status_ = true;
        Progress::current().StatusBar_Handler(StatusAction::StartProgress, 1, 0, Txt(14090));
    }

private:
    AbfComProgress& fortschritt_;
    bool direkt_;
    bool frei_ = false;
    bool status_ = false;
};

// The library reads the additional LV alone: its entries are taken into
// the project's phase (an entry of the same number replaced, a new one
// added behind), and its offer particulars into the header.
void ZusatzEinfuegen(AbfComPhase& projekt, const AbfComPhase& zusatz) {
    if (!projekt.Header) projekt.Header = std::make_shared<AbfComHeader>();
    if (zusatz.Header) projekt.Header->Zusatzangebote = zusatz.Header->Zusatzangebote;
    AbfComPositionCollection neu;
    QHash<QString, std::shared_ptr<AbfComPosition>> ausZusatz;
    for (const auto& p : zusatz.PositionsListe)
        if (p) ausZusatz.insert(p->PosNr.trimmed(), p);
    QSet<QString> ersetzt;
    for (const auto& p : projekt.PositionsListe) {
        if (!p) continue;
        const QString nr = p->PosNr.trimmed();
        if (const auto z = ausZusatz.value(nr)) {
            neu.Add(z);
            ersetzt.insert(nr);
        } else {
            neu.Add(p);
        }
    }
    for (const auto& p : zusatz.PositionsListe)
        if (p && !ersetzt.contains(p->PosNr.trimmed())) neu.Add(p);
    projekt.PositionsListe = neu;
}

}  // namespace ABFComClsImportDetail

void ImportKanal::schliessen() {
    if (kanal > 0) BIBModul01::DB_Close(kanal, warOffen);
    kanal = 0;
}

LVImportLauf::LVImportLauf(ABFComCls& e, const QString& datei, bool zusatzLV, XhtmlConverter* wandler,
                           std::shared_ptr<AbfComPhase> phaseToImport)
    : e_(e),
      datei_(datei),
      zusatzLV_(zusatzLV),
      wandler_(wandler),
      phaseToImport_(std::move(phaseToImport)),
      direkt_(datei.isEmpty() && phaseToImport_),
      fortschritt_(e.AbfComObj_->Progress()) {
    GLTyp::PAVSatzLeeren(blatt_);
    blatt_.Kenn = QStringLiteral("V");
    zeilen_.resize(301);
    for (GLTyp::FolgeZeile& z : zeilen_) GLTyp::FolgeZeileLeeren(z);
}

LVImportLauf::~LVImportLauf() {
    pav_.schliessen();
    paf_.schliessen();
    if (plv_.kanal > 0) BIBModul01::DB_Close(plv_.kanal, plv_.warOffen);
    plt_.schliessen();
    pst_.schliessen();
}

void LVImportLauf::schritt(const QString& text) {
    ++zaehler_;
    fortschritt_.SetValue(zaehler_, text);
}

bool LVImportLauf::lvOeffnen() {
    using namespace ABFComClsImportDetail;
    const QString projekt = currentProject().gProjekt;
    plv_ = e_.schritte().lvOeffnen(103);
    if (plv_.kanal < 1) return false;
    plvLetzterVorher_ = plv_.letzterSatz;
    if (!zk::storage::ChannelFileSize(plv_.kanal, plvGroesseVorher_).ok()) return false;
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen,
                                   LVDatei(projekt, QStringLiteral(".PLT")), kTextZeile, {}, {}, plt_.kanal,
                                   plt_.letzter, zeilen, bloecke, anzahl, &plt_.warOffen) ||
        plt_.kanal < 1)
        return false;
    currentProject().gLVModus = 2;
    return true;
}

bool LVImportLauf::blattDateienOeffnen() {
    using namespace ABFComClsImportDetail;
    const QString projekt = currentProject().gProjekt;
    // The header is read (and mended) only for an accepted carrier.
    (void)BIBModul01::LVKopfLesen(plv_.kanal, 0);
    QString pav = LVDatei(projekt, QStringLiteral(".PAV"));
    if (!BIBModul01::DB_Open(pav, 101, pav_.kanal, pav_.letzter, pav_.warOffen) || pav_.kanal < 1)
        return false;
    // The ".PAF" by byte position: the chains of the sheets and formulas.
    QString paf = LVDatei(projekt, QStringLiteral(".PAF"));
    if (!BIBModul01::DB_Open(paf, 200, paf_.kanal, paf_.letzter, paf_.warOffen) || paf_.kanal < 1)
        return false;
    QString pst = LVDatei(projekt, QStringLiteral(".PST"));
    if (!BIBModul01::DB_Open(pst, 101, pst_.kanal, pst_.letzter, pst_.warOffen) || pst_.kanal < 1)
        return false;
    BIBModul01::Trace(kModul, QStringLiteral("LVImport: LV-Dateien offen"), kDetail);
    return true;
}

// The first and second phase steps: the phase to import, its findings, and
// for an additional offer the register's first pass. False ends the run
// without a decision (a failure was reported, or there is no phase).
bool LVImportLauf::phaseLaden() {
    using namespace ABFComClsImportDetail;
    AbfComObj& obj = *e_.AbfComObj_;
    if (zusatzLV_) {
        FillPhaseFromLVArgs a;
        a.ProjektPfad = currentProject().gProjekt;
        a.LvArt = currentProject().gLVArt();
        a.bExportPA = true;
        a.bExportGrafiken = true;
        a.OnXHTMLEditConvert = wandler_;
        a.ZAuftNr = -1;
        // The fill opens the LV files itself; ours stay open beside it.
        e_.AbfComPhase_ = e_.FillPhaseFromLV(a);
        if (!e_.AbfComPhase_) return false;
        LVKopfWerte kopf;
        if (!LVKopfWerteLesen(plv_.kanal, kopf))
            throw ImportFehler{{}, LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"))};
        preisanteilFlag_ = kopf.mehrerePreisanteile != 0 ? 1 : 0;
        schritt(Txt(49025));
        e_.AbfComValidationResults_ = std::make_shared<AbfComValidationResults>();
        std::shared_ptr<AbfComPhase> zusatz;
        const AbfComStatus s =
            obj.OnlvLoadZusatz(*e_.AbfComPhase_, *e_.AbfComValidationResults_, datei_, zusatz);
        if (!s.ok()) throw ImportFehler{{}, StatusText(s)};
        if (zusatz)
            ZusatzEinfuegen(*e_.AbfComPhase_, *zusatz);
        else
            e_.AbfComPhase_ = nullptr;
        registerBehandelt_ = registerErsterDurchgang();
        return true;
    }
    if (direkt_) {
        e_.AbfComValidationResults_ = std::make_shared<AbfComValidationResults>();
        std::shared_ptr<AbfComPhase> import;
        const AbfComStatus s = obj.PhaseImport(*phaseToImport_, *e_.AbfComValidationResults_, import);
        if (!s.ok()) throw ImportFehler{{}, StatusText(s)};
        // No phase to import: nothing is written and the run is refused.
        if (!import) return false;
        e_.AbfComPhase_ = import;
    } else {
        e_.AbfComPhase_ = std::make_shared<AbfComPhase>();
        std::shared_ptr<AbfComValidationResults> ergebnis;
        const AbfComStatus s = obj.OnlvLoad(*e_.AbfComPhase_, datei_, ergebnis);
        e_.AbfComValidationResults_ = ergebnis;
        if (!s.ok()) throw ImportFehler{{}, StatusText(s)};
        // The carrier's A 2063 version goes into the bill once the carrier
        // has passed its checks (ausfuehren), not before.
    }
    e_.AbfComPhase_->Abschliessen();
    return true;
}

void LVImportLauf::zuruecknehmen() {
    if (zusatzLV_ || !positionenBegonnen_ || plv_.kanal < 1 || plvGroesseVorher_ < 0) return;
    (void)BIBModul01::DB_PutIndex(plvLetzterVorher_, plv_.kanal);
    (void)zk::storage::TruncateChannel(plv_.kanal, plvGroesseVorher_);
    plv_.letzterSatz = plvLetzterVorher_;
}

void ImportFehlerMelden(const QString& datei, const ImportFehler& f, qint32 eintragText) {
    using namespace ABFComClsImportDetail;
    BIBModul01::Trace3(kModul, QStringLiteral("Fehler {1} - {2}, {3}"), f.position, f.ursache, datei, 2);
    QString text = AppHelper::FillPlaceholders(Txt(46450), {datei});
    if (!f.position.isEmpty())
        text += QStringLiteral("\n") + AppHelper::FillPlaceholders(Txt(eintragText), {f.position, f.ursache});
    else
        text += QStringLiteral("\n") + Txt(1110) + QStringLiteral(": ") + f.ursache;
    zk::MsgBox(text, MsgStyle::vbCritical, Txt(1110));
}

void LVImportLauf::fehlerMelden(const ImportFehler& f) { ImportFehlerMelden(datei_, f); }

bool LVImportLauf::ausfuehren() {
    using namespace ABFComClsImportDetail;
    Sperre sperre(fortschritt_, direkt_);
    fortschritt_.Start(Txt(49020), 20);
    fortschritt_.Show();
    // The carrier is loaded and checked before any file of the project is
    // opened for writing: a refused one leaves the project as it was. An
    // additional offer reads the bill for its checks.
    if (zusatzLV_ && !lvOeffnen()) {
        fehlerMelden({{}, LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"))});
        return false;
    }
    sperre.statusStarten();
    try {
        if (!phaseLaden() || !e_.AbfComPhase_) {
            BIBModul01::Trace(kModul, QStringLiteral("LVImport = False"), kDetail);
            return false;
        }
        schritt(Txt(49050));
        e_.ConvertHeaderTexteToRtf(e_.AbfComPhase_->Header.get(), wandler_);
        if (e_.AbfComValidationResults_ && (e_.AbfComValidationResults_->XsdMeldungen.Count() > 0 ||
                                            e_.AbfComValidationResults_->Meldungen.Count() > 0))
            sperre.freigeben();
        ergebnis_ = pruefen();
        if (!ergebnis_) {
            BIBModul01::Trace(kModul, QStringLiteral("LVImport = False"), kDetail);
            return false;
        }
        if ((!zusatzLV_ && !lvOeffnen()) || !blattDateienOeffnen())
            throw ImportFehler{{}, LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"))};
        if (!zusatzLV_ && !direkt_ && !GetPhaseA2063Version(plv_.kanal, *e_.AbfComPhase_))
            throw ImportFehler{{}, LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"))};
        if (zusatzLV_) importListeStarten();
        if (direkt_) {
            fortschritt_.Start(Txt(49020), 20);
            fortschritt_.Show();
        }
        kopfSchreiben();
        positionen();
        projektKenndaten();
        xplvSpeichern();
    } catch (const ImportFehler& f) {
        ergebnis_ = false;
        zuruecknehmen();
        sperre.freigeben();
        fehlerMelden(f);
    }
    importListeBeenden();
    return ergebnis_;
}

bool ABFComCls::LVImport(const QString& strONLVFile, bool bImportZusatzLV, XhtmlConverter* OnXHTMLEditConvert,
                         std::shared_ptr<AbfComPhase> PhaseToImport) {
    namespace D = ABFComClsImportDetail;
    BIBModul01::Trace1(D::kModul, QStringLiteral("LVImport: ZusatzLV = {1}"),
                       bImportZusatzLV ? QStringLiteral("Wahr") : QStringLiteral("Falsch"), D::kDetail);
    const bool direkt = strONLVFile.isEmpty() && PhaseToImport;
    if (!direkt && !QFileInfo(strONLVFile).isFile()) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("File Not Exist({1})"), strONLVFile, D::kDetail);
        zk::MsgBox(AppHelper::FillPlaceholders(Txt(46445), {strONLVFile}), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    if (!AbfComObj_) {
        BIBModul01::Trace(D::kModul, QStringLiteral("AbfComObj Is Nothing"), D::kDetail);
        zk::MsgBox(Txt(46590), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    LVImportLauf lauf(*this, strONLVFile, bImportZusatzLV, OnXHTMLEditConvert, std::move(PhaseToImport));
    lauf.listenDruck = importListeDruck;
    const bool ok = lauf.ausfuehren();
    BIBModul01::Trace(D::kModul, QStringLiteral("~LVImport"), D::kDetail);
    return ok;
}

}  // namespace zk::a2063
