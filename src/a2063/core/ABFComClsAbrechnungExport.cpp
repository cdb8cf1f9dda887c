// The export of the current project's billing data as an ONRE data
// carrier: the phase filled from the bill of quantities and the billing
// data, row codes replaced by their A 2063 numbers, the carrier written by
// the library (in this process or through a second exchange object) and
// its check presented. A run that fails on the way writes nothing, says
// why and answers False.
#include "a2063/core/ABFComCls.h"
#include "a2063/core/LVFillLauf.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"

namespace zk::a2063 {

namespace AbrechnungExportDetail {

const QString kModul = QStringLiteral("ABFComCls");

// The trace of an unsuccessful status of the second exchange object.
QString StatusText(qint32 status) {
    // The callers ask for a text after a status other than 0. A value not listed is shown as a
    // number, 7 giving "rp = 7".
    switch (status) {
        case 1: return QStringLiteral("Prozess 'Welvo.Bau.Abf.Com' bereits aktiv");
        case 2: return QStringLiteral("Prozess 'Welvo.Bau.Abf.Com' konnte nicht gestartet werden");
        case 3: return QStringLiteral("Fehler beim Serialisieren der Phase");
        default: return QStringLiteral("rp = ") + QString::number(status);
    }
}

}  // namespace AbrechnungExportDetail

// Builds the phase in two stages, bill of quantities first and billing data into the same phase
// second, then converts the row codes and lets one of two exchange objects write the file.
// Failures raised as FillFehler meet in one handler that shows them and answers False. After a
// successful write the answer is that of the presentation of the check results.
bool ABFComCls::ARExport(ARExportArgs& a) {
    using namespace AbrechnungExportDetail;
    BIBModul01::Trace(kModul, QStringLiteral("ARExport"), 4);
    // The progress display belongs to this object, so nothing can start without it. This exit lies
    // before the clean-up object and has nothing to release.
    if (!AbfComObj_) {
        BIBModul01::Trace(kModul, QStringLiteral("AbfComObj Is Nothing"), 1);
        return false;
    }
    AbfComProgress& fortschritt = AbfComObj_->Progress();
    // Releases the phase and closes the display on whichever way the function is left from here
    // on, early returns and exceptions included. Some paths close the display themselves
    // beforehand, so Close has to bear a second call.
    struct Ende {
        ABFComCls& e;
        AbfComProgress& f;
        ~Ende() {
            e.AbfComPhase_XPLV.reset();
            f.Close();
            e.AmblZeilenZusatzfelder.reset();
            BIBModul01::Trace(kModul, QStringLiteral("~ARExport"), 4);
        }
    } ende{*this, fortschritt};
    // Declared outside the try block because the presentation after it needs the results.
    std::shared_ptr<AbfComValidationResults> ergebnis;
    try {
        fortschritt.Init(Txt(49205), 10);
        fortschritt.Show();
        fortschritt.SetValue(1, Txt(49210));
        FillPhaseFromLVArgs f;
        f.ProjektPfad = currentProject().gProjekt;
        f.LvArt = a.LvArt;
        f.bExportPA = a.bExportPA;
        f.OnXHTMLEditConvert = a.ctlOnXHTMLEdit;
        f.strONLVFile = a.strONLVFile;
        f.ExportAsNormalPos = true;
        f.ZAuftNr = -1;
        AbfComPhase_XPLV = FillPhaseFromLV(f);
        // This exit leaves a trace entry but shows no message here. The header is tested as well
        // because the next condition reads it.
        if (!AbfComPhase_XPLV || !AbfComPhase_XPLV->Header) {
            BIBModul01::Trace(kModul, QStringLiteral("ARExport: keine Phase"), 1);
            return false;
        }
        if (AbfComPhase_XPLV->Header->ReKennzahl == 2) {
            // The display is closed before the message box opens, as in the error handler.
            fortschritt.Close();
            zk::MsgBox(Txt(50630), MsgStyle::vbInformation, Txt(49205));
            return false;
        }
        FillPhaseFromARArgs fill;
        fill.ProjektPfad = currentProject().gProjekt;
        fill.auswahl = a.auswahl;
        fill.AbfComAufmassblattZeilenArt = a.AbfComAufmassblattZeilenArt;
        fill.UseBigData = a.UseBigDataVersion;
        FillFehler fehler;
        const bool gefuellt = FillPhaseFromAR(fill, *AbfComPhase_XPLV, ergebnis, &fehler);
        // The selection is handed back before success is tested, so the caller also receives it
        // when the fill failed.
        a.auswahl = fill.auswahl;
        // FillPhaseFromAR reports its error through the pointer; throwing it leads into the same
        // handler as the other failures.
        if (!gefuellt) throw fehler;

        // Read after the fill, so the remaining steps count on from wherever the fill left the
        // display.
        const int v = fortschritt.Value();
        fortschritt.SetValue(v + 1, Txt(49215));
        // Has to follow the fill, since it works on the rows the fill put into the phase.
        if (!FillAKZfromBTC(currentProject().gProjekt, *AbfComPhase_XPLV))
            throw FillFehler{kFehlerNichtGeoeffnet, currentProject().gProjekt + QStringLiteral(".PST"),
                             QStringLiteral("FillAKZfromBTC")};
        fortschritt.SetValue(v + 2, Txt(49225));
        BIBModul01::Trace(
            kModul, QStringLiteral("UseBigDataVersion: ") + QVariant(a.UseBigDataVersion).toString(), 4);
        if (a.UseBigDataVersion) {
            AbfComStatus s;
            AbfComExObj = fabrik_(s);
            if (!AbfComExObj) throw FillFehler{s.nummer, s.beschreibung, QStringLiteral("AbfComExObj")};
            const AbfComExErgebnis r = AbfComExObj->ARExport(*AbfComPhase_XPLV, a.strONLVFile);
            // Released before the status is judged, so that the object is also gone when a bad
            // status throws.
            AbfComExObj.reset();
            if (r.Status != 0) {
                BIBModul01::Trace(kModul, StatusText(r.Status), 1);
                throw FillFehler{r.Status, StatusText(r.Status), QStringLiteral("AbfComExObj.ARExport")};
            }
            BIBModul01::Trace(kModul, QStringLiteral("AbfComExObj.ARExport erfolgreich beendet"), 4);
            // Here the returned results take the place of those from the fill, while the other
            // branch appends them. Without returned results those of the fill remain.
            if (r.ValidationResults) ergebnis = r.ValidationResults;
        } else {
            if (!AbfComObj_XPLV)
                throw FillFehler{kFehlerNichtGeoeffnet, QStringLiteral("AbfComObj_XPLV"),
                                 QStringLiteral("ARExport")};
            // Appending the results below requires that the successful fill has set ergebnis.
            const AbfComExErgebnis r = AbfComObj_XPLV->ARExport(*AbfComPhase_XPLV, a.strONLVFile);
            if (r.Status != 0) {
                // The first message of the library is preferred as the reason; the plain status
                // text steps in when there is none.
                const QString text = r.ValidationResults && !r.ValidationResults->Meldungen.isEmpty()
                                         ? r.ValidationResults->Meldungen.GetItem(0)->Text
                                         : StatusText(r.Status);
                throw FillFehler{r.Status, text, QStringLiteral("ARExport")};
            }
            // The position-block identifiers the library gives the rows would
            // go back through the row additional-field store, which this
            // engine never holds.
            if (r.ValidationResults) ergebnis->append(*r.ValidationResults);
        }
    } catch (const FillFehler& e) {
        // Errors of other types are not caught here and pass to the caller.
        BIBModul01::Trace3(kModul, QStringLiteral("FehlerSave: {1} - {2}, {3}"), e.nummer, e.beschreibung,
                           e.quelle, 4);
        fortschritt.Close();
        const QString prompt = Txt(46670) + QLatin1Char('\n') + Txt(1110) + QStringLiteral(": {2} - {3}");
        // The list fills {1} with the target file, {2} with the error number and {3} with its
        // description.
        zk::MsgBox(AppHelper::FillPlaceholders(prompt, {a.strONLVFile, e.nummer, e.beschreibung}),
                   MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    fortschritt.Close();
    bool bestaetigen = true;
    // The carrier is already written at this point. The call finishes before the clean-up object
    // releases the phase, so the phase is still there for the presentation.
    return StartPresentValidationResults(nullptr, ergebnis, AbfComPhase_XPLV, a.strONLVFile, bestaetigen);
}

}  // namespace zk::a2063
