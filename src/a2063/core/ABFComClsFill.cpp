// The frame of filling a phase from a project's bill of quantities: its
// blocks OPEN, LOAD, DOING and CLOSE, the files it opens and the handler of
// each block. The header and the entries are filled in
// ABFComClsFillKopf.cpp and ABFComClsFillPositionen.cpp.
//
// A block that fails reports the error naming the data carrier and ends
// the fill with Nothing: an export must never write a carrier from a phase
// filled only in part.
#include <QFileInfo>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ExchangeHost.h"
#include "a2063/core/LVFillGrafiken.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/records/LVKopfLesen.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/Chains.h"

namespace zk::a2063 {

namespace ABFComClsFillDetail {

// Builds a phase from the record files of a bill of quantities and returns it complete or not at
// all. One FillLauf carries the open channels, the flags and the phase through the run; FillKopf
// and FillPositionen work on it. Errors are thrown as FillFehler, and the variable block, moved on
// with each section, tells the handler which one failed. Closing follows the handlers, so it runs
// after success and failure alike, and only there is a partly filled phase discarded.
const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

// Ends the status-bar progress and puts the host windows back however the
// fill ends.
struct FillEnde {
    // The object lives until FillPhaseFromLV returns, so the progress also ends after an error
    // message and after closing.
    ~FillEnde() { Progress::current().StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString()); }
};

// A record file of the set opened by record; a missing file is left
// missing (opening would create it).
bool SatzDateiOeffnen(const QString& pfad, qint16 modus, FillKanal& k, qint32& letzter) {
    letzter = 0;
    if (!QFileInfo(pfad).isFile()) return false;
    QString datei = pfad;
    if (!BIBModul01::DB_Open(datei, modus, k.kanal, letzter, k.warOffen) || k.kanal < 1) {
        // Some callers ignore the result and keep the FillKanal; a channel of 0 and a last record
        // of 0 make it look the same as for a missing file.
        k.kanal = 0;
        letzter = 0;
        return false;
    }
    return true;
}

// Only %1 is replaced by arg, so the block "Load" gives "FehlerLoad: {1} - {2}, {3}" and the
// numbered places are left for Trace3.
void Melden(const FillFehler& f, const char* block, const QString& traeger) {
    BIBModul01::Trace3(kModul, QStringLiteral("Fehler%1: {1} - {2}, {3}").arg(QLatin1String(block)), f.nummer,
                       f.beschreibung, f.quelle, 1);
    const QString prompt = Txt(46670) + QStringLiteral("\n") + Txt(1110) + QStringLiteral(": {2} - {3}");
    zk::MsgBox(AppHelper::FillPlaceholders(prompt, {traeger, f.nummer, f.beschreibung}), MsgStyle::vbCritical,
               Txt(1110));
}

// Turns a returned status into the exception the fill handles; without it a failed library call
// would let the next step run on.
void Pruefen(const AbfComStatus& s, const char* was) {
    if (!s.ok()) throw FillFehler{s.nummer, s.beschreibung, QString::fromLatin1(was)};
}

}  // namespace ABFComClsFillDetail

std::shared_ptr<AbfComPhase> ABFComCls::FillPhaseFromLV(const FillPhaseFromLVArgs& a) {
    using namespace ABFComClsFillDetail;
    BIBModul01::Trace(kModul, QStringLiteral("FillPhaseFromLV"), kDetail);
    // LVPositionenPruefen reads this list after the fill, so entries of an earlier fill must not
    // remain.
    ausLVUebernommen_.clear();
    FillLauf lauf(a);
    // Two paths are in use: ".PLV", ".PLT" or ".PVT" and ".XPLV" come from a.ProjektPfad, while
    // ".PVR", ".PAV" and ".PAF" come from the current project. They can differ, so they must not
    // be interchanged.
    const QString projekt = currentProject().gProjekt;
    qint32 pvrLetzter = 0;
    if (a.KAVarExport == -1)
        (void)SatzDateiOeffnen(LVDatei(projekt, QStringLiteral(".PVR")), 101, lauf.pvr, pvrLetzter);

    // OPEN
    BIBModul01::Trace(kModul, QStringLiteral("OPEN Block"), kDetail);
    AbfComStatus status;
    // Kept as a member because LVExport saves with the same object after this method has returned.
    // Without a factory it is null and the fill ends with a message.
    AbfComObj_XPLV = fabrik_ ? fabrik_(status) : nullptr;
    if (!AbfComObj_XPLV) {
        BIBModul01::Trace(kModul, QStringLiteral("AbfComObj_XPLV  Is Nothing"), kDetail);
        zk::MsgBox(Txt(46590), MsgStyle::vbCritical, Txt(1110));
        return nullptr;
    }
    // A missing file or one without positions returns null without a message; the caller has to
    // expect that.
    if (!SatzDateiOeffnen(LVDatei(a.ProjektPfad, QStringLiteral(".PLV")), 102, lauf.plv, lauf.letzterSatz) ||
        !LVHatPositionen(lauf.letzterSatz))
        return nullptr;

    const FillEnde ende;
    const char* block = "Open";
    bool fehler = false;
    try {
        qint16 kopfKanal = lauf.plv.kanal;
        if (!BIBModul01::LVKopfLesen(kopfKanal, 0))
            throw FillFehler{kFehlerAllgemein, QStringLiteral("LV-Kopf nicht lesbar"),
                             QStringLiteral("LVKopfLesen")};
        LVKopfWerte werte;
        // An unreadable record leaves the flag at its default and does not stop the fill.
        if (LVKopfWerteLesen(lauf.plv.kanal, werte)) lauf.preisanteilFlag = werte.mehrerePreisanteile;
        {
            FillKanal pav;
            qint32 pavLetzter = 0;
            // A last record of 10 counts as without data, 11 as with data. If the file is missing,
            // the flag keeps its default.
            if (SatzDateiOeffnen(LVDatei(projekt, QStringLiteral(".PAV")), 102, pav, pavLetzter))
                lauf.pavOhneDaten = pavLetzter < 11;
        }
        // Any value other than 0 selects ".PVT", while the ".PVR" above is opened only for -1.
        const QString kette =
            LVDatei(a.ProjektPfad, a.KAVarExport != 0 ? QStringLiteral(".PVT") : QStringLiteral(".PLT"));
        QStringList zeilen;
        QList<qint32> bloecke(2, 0);
        qint16 anzahl = 0;
        if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, kette, kKurztextZeile, QString(),
                                       {}, lauf.kette.kanal, lauf.ketteHoechster, zeilen, bloecke, anzahl,
                                       &lauf.kette.warOffen))
            throw FillFehler{kFehlerNichtGeoeffnet, QFileInfo(kette).fileName(),
                             QStringLiteral("DB_Folgedaten")};
        // The measurement rows of the quantity calculations; a project without
        // them has no ".PAF".
        const QString paf = LVDatei(projekt, QStringLiteral(".PAF"));
        qint32 pafLetzter = 0;
        if (QFileInfo(paf).isFile()) {
            QString datei = paf;
            // The same file is opened on two channels, one for reading by record and one for
            // following chains. Either failing ends the fill, unlike a missing file, which is
            // accepted.
            if (!BIBModul01::DB_Open(datei, 102, lauf.pafSatz.kanal, pafLetzter, lauf.pafSatz.warOffen) ||
                !BIBModul01::DB_Open(datei, 200, lauf.pafKette.kanal, lauf.pafHoechster,
                                     lauf.pafKette.warOffen))
                throw FillFehler{kFehlerNichtGeoeffnet, QFileInfo(paf).fileName(), QStringLiteral("DB_Open")};
        }
        Progress::current().StatusBar_Handler(StatusAction::StartProgress, kLVErsterPositionsSatz,
                                              lauf.letzterSatz, Txt(95990));
        if (!a.bCreateNewPhaseFromLV)
            Pruefen(AbfComObj_XPLV->XPlvOpen(LVDatei(a.ProjektPfad, QStringLiteral(".XPLV")), kXPlvLesen,
                                             kXPlvGeteilt),
                    "XPlvOpen");

        // LOAD
        block = "Load";
        BIBModul01::Trace(kModul, QStringLiteral("LOAD Block"), kDetail);
        if (!a.bCreateNewPhaseFromLV) {
            Pruefen(AbfComObj_XPLV->XPlvLoad(lauf.phase), "XPlvLoad");
            if (lauf.phase && lauf.phase->DoppeltePositionsnummern) {
                // Not treated as an error: fehler stays false, but the empty pointer skips the
                // DOING block and null is returned at the end.
                lauf.phase.reset();
                BIBModul01::Trace(
                    kModul, QStringLiteral("FehlerAsynchron: Doppelete Positionsnummern in XPLV"), kDetail);
                const QString leer = QStringLiteral("\n\n");
                zk::MsgBox(Txt(48695) + leer + Txt(48700) + leer + Txt(48705) + leer + Txt(48710),
                           MsgStyle::vbCritical, Txt(780));
            } else if (!lauf.phase) {
                // A project without an exchange file starts from an empty phase.
                BIBModul01::Trace(kModul, QStringLiteral("XPLV leer: neue Phase"), kDetail);
                lauf.phase = std::make_shared<AbfComPhase>();
                lauf.neuePhase = true;
            }
        } else {
            lauf.phase = std::make_shared<AbfComPhase>();
            lauf.neuePhase = true;
        }

        // DOING
        if (lauf.phase) {
            block = "Doing";
            BIBModul01::Trace(kModul, QStringLiteral("DOING Block"), kDetail);
            FillKopf(lauf);
            FillPositionen(lauf);
            if (a.bExportGrafiken) GrafikenAnhaengen(*lauf.phase, BIBModul01::DokuOrdnerName());
        }
    } catch (const FillFehler& f) {
        Melden(f, block, a.strONLVFile);
        fehler = true;
    } catch (const FillAbbruch&) {
        // An abort ends the fill like an error but without a message from here.
        fehler = true;
    }

    // CLOSE
    BIBModul01::Trace(kModul, QStringLiteral("CLOSE Block"), kDetail);
    // Outside the try block, so a failed close is traced and does not cost a phase that was filled
    // completely.
    if (AbfComObj_XPLV) {
        const AbfComStatus zu = AbfComObj_XPLV->XPlvClose();
        if (!zu.ok())
            BIBModul01::Trace3(kModul, QStringLiteral("XPlvClose: {1} - {2}, {3}"), zu.nummer,
                               zu.beschreibung, kModul, 1);
    }
    lauf.pvr.schliessen();
    lauf.plv.schliessen();
    lauf.kette.schliessen();
    lauf.pafSatz.schliessen();
    lauf.pafKette.schliessen();
    // Must stand before Abschliessen, so that a phase from a failed run is neither finished nor
    // returned.
    if (fehler) lauf.phase.reset();
    if (lauf.phase) lauf.phase->Abschliessen();
    BIBModul01::Trace(kModul, QStringLiteral("~FillPhaseFromLV"), kDetail);
    return lauf.phase;
}

}  // namespace zk::a2063
