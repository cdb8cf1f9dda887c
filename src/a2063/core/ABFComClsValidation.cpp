// How the validation of a data carrier turned out, on screen: the counts of
// errors and warnings with the validation window, and the closing step of
// the exporters with its message and the carrier's summary.
#include <QObject>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ValidationAnzeige.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/InputMaskRules.h"

namespace zk::a2063 {

namespace ABFComClsValidationDetail {

// Turns a list of validation results into counts, a window and a verdict.
// StartPresentValidationResults is the outer step: it prepares the closing message with the price
// summary, lets PresentValidationResults count the entries and open the window, and then decides
// from the counts whether the carrier passes and which message appears. Severity 0 stands for an
// error and 1 for a warning throughout.
const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;
const QString kZeilenende = QStringLiteral("\n");

bool HatEintraege(const AbfComValidationResults& r) {
    return r.Meldungen.Count() > 0 || r.XsdMeldungen.Count() > 0;
}

// Shows the validation window with `ph` and `ergebnisse`; without a
// registered window nothing is shown.
void FensterZeigen(const std::shared_ptr<AbfComPhase>& ph,
                   const std::shared_ptr<AbfComValidationResults>& ergebnisse) {
    std::unique_ptr<QObject> fenster = DialogRegistry::current().create(kValidationFrm);
    // A window that could not be made and one that does not implement ValidationAnzeige end the
    // same way: the cast gives null, a trace is written and the method returns.
    auto* anzeige = dynamic_cast<ValidationAnzeige*>(fenster.get());
    if (!anzeige) {
        BIBModul01::Trace(kModul, QStringLiteral("PresentValidationResults: kein Prüffenster"), kDetail);
        return;
    }
    anzeige->SetPhase(ph);
    anzeige->SetValidationResults(ergebnisse);
    Interaction::current().runWindow(*fenster);
}

}  // namespace ABFComClsValidationDetail

// Adds to the four counters without resetting them, so the caller has to start them at zero. Null
// entries are skipped, and without results the counters stay as they came in.
void ABFComCls::PresentValidationResults(const std::shared_ptr<AbfComValidationResults>& ValidationResults,
                                         const std::shared_ptr<AbfComPhase>& ph, qint32 Action,
                                         qint32& lngAnzIntErrors, qint32& lngAnzIntWarnings,
                                         qint32& lngAnzExtErrors, qint32& lngAnzExtWarnings) {
    using namespace ABFComClsValidationDetail;
    Q_UNUSED(Action);
    BIBModul01::Trace(kModul, QStringLiteral("PresentValidationResults"), kDetail);
    if (ValidationResults) {
        for (const auto& m : ValidationResults->Meldungen) {
            if (!m) continue;
            // An internal error about a variable is shown, but lets the carrier pass.
            if (m->Schwere == 0 && m->Bezug != u"Variable")
                ++lngAnzIntErrors;
            else if (m->Schwere == 1 || m->Schwere == 0)
                ++lngAnzIntWarnings;
        }
        // Schema results know no exception for variables: severity 0 is always an error here.
        for (const auto& m : ValidationResults->XsdMeldungen) {
            if (!m) continue;
            if (m->Schwere == 0)
                ++lngAnzExtErrors;
            else if (m->Schwere == 1)
                ++lngAnzExtWarnings;
        }
    }
    BIBModul01::Trace4(kModul,
                       QStringLiteral("IntErrors = {1}, lngAnzIntWarnings = {2}, lngAnzExtErrors = {3},  "
                                      "lngAnzExtWarnings = {4}"),
                       lngAnzIntErrors, lngAnzIntWarnings, lngAnzExtErrors, lngAnzExtWarnings, kDetail);
    // Entries of a severity other than 0 and 1 are counted nowhere, so a list holding only such
    // entries opens no window.
    if (lngAnzIntErrors > 0 || lngAnzIntWarnings > 0 || lngAnzExtErrors > 0 || lngAnzExtWarnings > 0)
        FensterZeigen(ph, ValidationResults);
    BIBModul01::Trace(kModul, QStringLiteral("~PresentValidationResults"), kDetail);
}

QString ABFComCls::ValidationZusammenfassung(const AbfComPhase* ph) {
    using namespace ABFComClsValidationDetail;
    if (!ph || !ph->Header || !ph->Header->PriceInfo) return {};
    const qint32 art = ph->PhasenArt;
    // Phase kinds 3 and 5 to 9 get a summary; kind 4, for example, gives an empty text.
    if (!(art == 3 || (art >= 5 && art <= 9))) return {};
    const AbfComPriceInfo& p = *ph->Header->PriceInfo;
    const QString cur = QLatin1Char(' ') + currentProject().gLVKopf.waehrung;
    auto betrag = [](double v) { return InputMaskRules::FormatZahl(v, QStringLiteral("#,0.00")); };
    return QStringLiteral("Informationen zum Datenträger:") + kZeilenende +
           QStringLiteral("Gesamtpreis: \t") + betrag(p.Gesamtpreis) + cur + kZeilenende +
           QStringLiteral("UST: \t\t") + betrag(p.Angebotspreis - p.Gesamtpreis) + cur + kZeilenende +
           QStringLiteral("Angebotspreis: \t") + betrag(p.Angebotspreis) + cur;
}

// Returns false only if at least one error was counted; warnings alone, an empty list and a null
// results object all give true. With a null object neither a window nor a message appears.
// `bShowMsg` is only read here and governs the message box, not the window.
bool ABFComCls::StartPresentValidationResults(
    QObject* frmCaller, const std::shared_ptr<AbfComValidationResults>& ValidationResults,
    const std::shared_ptr<AbfComPhase>& ph, const QString& strFile, bool& bShowMsg) {
    using namespace ABFComClsValidationDetail;
    Q_UNUSED(frmCaller);
    BIBModul01::Trace(kModul, QStringLiteral("StartPresentValidationResults"), kDetail);
    bool ergebnis = true;
    const QVariantList werte = {currentProject().gProjekt, strFile};
    const QString zusammenfassung = ValidationZusammenfassung(ph.get());
    QString meldung =
        AppHelper::FillPlaceholders(Txt(46610), werte) + kZeilenende + kZeilenende + zusammenfassung;
    if (ValidationResults) {
        if (!HatEintraege(*ValidationResults)) {
            if (bShowMsg) zk::MsgBox(meldung, MsgStyle::vbInformation, Txt(14270));
        } else {
            qint32 intFehler = 0, intWarnungen = 0, extFehler = 0, extWarnungen = 0;
            PresentValidationResults(ValidationResults, ph, 1, intFehler, intWarnungen, extFehler,
                                     extWarnungen);
            // Errors come first: with 1 error and 3 warnings the verdict is false and no closing
            // message follows. With 0 errors and 3 warnings the verdict stays true and the text is
            // replaced by the one for warnings.
            if (intFehler > 0 || extFehler > 0)
                ergebnis = false;
            else if (intWarnungen > 0 || extWarnungen > 0)
                meldung = AppHelper::FillPlaceholders(Txt(47115), werte) + kZeilenende + kZeilenende +
                          zusammenfassung;
            if (ergebnis && bShowMsg) zk::MsgBox(meldung, MsgStyle::vbInformation, Txt(14270));
            // The validation window lives only while it is shown: nothing is left to unload.
        }
    }
    BIBModul01::Trace1(kModul, QStringLiteral("~StartPresentValidationResults = {1}"),
                       ergebnis ? QStringLiteral("True") : QStringLiteral("False"), kDetail);
    return ergebnis;
}

}  // namespace zk::a2063
