// The printout of a data carrier's validation: the carrier data, then one
// section of the internal results and one of the schema results, each
// result an entry with its number, severity and texts, shown in the viewer.
//
// The errors are counted before the printout starts, so that what the
// importers take as the carrier's verdict never depends on the printer, the
// template or the viewer.
#include <QtGlobal>

#include <exception>
#include <stdexcept>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ValidationLogik.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "docprint/core/PPLegendenCls.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

namespace zk::a2063 {

namespace ABFComClsValidationDruckDetail {

// Counts the errors of both result lists, prints the lists and reports the count.
// PrintValidationResults sets up the engine with template, placeholders and footer, then hands it
// to a Druck object, which writes the carrier block, the internal results and the schema results
// in this order. Druck carries the running entry number and the severity word from the section
// methods to kopf, which prints the head of each entry. An exception derived from std::exception
// during printing is traced, and the method goes on to the message box and returns the count.
const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;
constexpr double kWertX = 350;  // x of the values beside their labels
const QString kCourier = QStringLiteral("Courier New");
// Exactly 15 characters long; intern compares and cuts with the number 15, so a change of the
// marker has to change that number too.
const QString kLueckenMarke = QStringLiteral("#?EmptyLuecke?#");

// Counts severity 0 whatever the entry refers to, so an internal error about a variable counts
// here as well, unlike in PresentValidationResults. Null entries are passed over.
qint32 Fehler(const AbfComList<AbfComMeldung>& liste) {
    qint32 n = 0;
    for (const auto& m : liste)
        if (m && m->Schwere == 0) ++n;
    return n;
}

bool NichtLeer(const QString& t) { return !t.trimmed().isEmpty(); }

// Writes the sections of one printout. It keeps only a reference to the engine, which therefore
// has to outlive it, while the font name is copied once when the object is made. One object serves
// both result sections, so the numbering runs on: after 3 internal results the first schema result
// is number 4.
class Druck {
public:
    explicit Druck(zk::print::PrintEngine& pp) : pp_(pp), font_(printSettings().glPPFont) {}

    void text(double x, const QString& t, bool zeilenende) {
        pp_.PrintText(x, t, 1, zeilenende, -1, 0, QString());
    }
    // Leaves the line open, so that the value printed next at kWertX stands beside its label.
    void beschriftung(int nr) { text(0, Txt(nr) + QLatin1Char(':'), false); }

    void datentraeger(const AbfComPhase& ph) {
        // The details may be missing as a whole. The labels are printed even then, with empty
        // values beside them; the kind of the phase does not depend on them.
        const std::optional<ValidationLogik::Datentraeger> d = ValidationLogik::DatentraegerAngaben(&ph);
        pp_.SetFont(font_, 10, true, false, false, 0);
        text(0, Txt(9815), true);
        pp_.SetFont(font_, 8, false, false, false, 0);
        beschriftung(8425);
        text(kWertX, d ? d->dateiname : QString(), true);
        beschriftung(1205);
        text(kWertX, d ? d->datum : QString(), true);
        beschriftung(9825);
        text(kWertX, d ? d->programm : QString(), true);
        beschriftung(390);
        text(kWertX, ValidationLogik::LVArtText(ph.PhasenArt), true);
        linie();
    }

    void linie() {
        pp_.DrawHLine(1, 20, 0, pp_.GetPageWidth(), 4);
        pp_.MoveDown(20);
    }

    // The list is not const because entries can be changed on the way, see the marker below.
    // Bezug, Zusatz, Text and Stelle are each printed with their label only if they hold more than
    // white space.
    void intern(AbfComList<AbfComMeldung>& liste) {
        pp_.SetFont(font_, 10, true);
        text(0, Txt(89252), true);
        pp_.SetFont(font_, 8, false);
        for (const auto& m : liste) {
            if (!m) continue;
            // kopf raises the number only later, hence the + 1: the trace and the printout show
            // the same number for an entry.
            BIBModul01::Trace2(kModul, QStringLiteral("InteralValidationResult {1}: {2}"), eintrag_ + 1,
                               m->Text, kDetail);
            if (m->Schwere == 0) {
                wort_ = QStringLiteral("Fehler");
            } else if (m->Schwere == 1) {
                wort_ = QStringLiteral("Warnung");
                // The marker of an empty gap is the reader's business, not the user's.
                if (m->Zusatz.left(15) == kLueckenMarke) m->Zusatz = m->Zusatz.mid(15);
            }
            kopf();
            if (NichtLeer(m->Bezug)) {
                beschriftung(7370);
                pp_.SetFont(kCourier);
                text(kWertX, m->Bezug, true);
                pp_.SetFont(font_);
            }
            if (NichtLeer(m->Zusatz)) {
                beschriftung(9890);
                text(kWertX, m->Zusatz, true);
            }
            if (NichtLeer(m->Text)) {
                beschriftung(9895);
                langtext(m->Text);
            }
            if (NichtLeer(m->Stelle)) {
                // A place from which a number can be read is printed as that number. Otherwise the
                // place itself is printed under another label, as a long text because it may be
                // wide.
                const QString nummer = ValidationLogik::StellenNummer(m->Stelle);
                if (!nummer.isEmpty()) {
                    beschriftung(7375);
                    pp_.SetFont(kCourier);
                    text(kWertX, nummer, false);
                } else {
                    beschriftung(89253);
                    pp_.SetFont(kCourier);
                    langtext(m->Stelle);
                }
                // The first branch leaves Courier New selected and langtext leaves Arial, so the
                // report's own font has to be set again after either.
                pp_.SetFont(font_);
            }
            pp_.MoveDown(20);
        }
    }

    // `nachFehlern` tells whether the internal list held errors, not merely entries. Only then
    // does a line separate this section from the one before.
    void schema(const AbfComList<AbfComMeldung>& liste, bool nachFehlern) {
        if (nachFehlern) {
            pp_.MoveDown(20);
            linie();
        }
        pp_.SetFont(font_, 10, true);
        text(0, Txt(9905), true);
        pp_.SetFont(font_, 8, false, false);
        for (const auto& m : liste) {
            if (!m) continue;
            BIBModul01::Trace2(kModul, QStringLiteral("XsdValidationResult {1}: {2}"), eintrag_ + 1, m->Text,
                               kDetail);
            wort_ = m->Schwere == 1 ? QStringLiteral("Warnung") : QStringLiteral("Fehler");
            kopf();
            if (NichtLeer(m->Text)) {
                beschriftung(9895);
                langtext(m->Text);
            }
            if (NichtLeer(m->Zusatz)) {
                beschriftung(9915);
                pp_.SetFont(kCourier);
                langtext(m->Zusatz);
                pp_.SetFont(font_);
            }
            pp_.NewLine(1.0);
        }
    }

private:
    // Starts an entry: it raises the running number and prints it in bold with the severity word,
    // such as "4 (Warnung)". The caller has to set wort_ before.
    void kopf() {
        ++eintrag_;
        bool umbruch = false;
        // Asks for room before anything of the entry is printed. The extra gap of 30 is only added
        // when NeedSpace reports no break through `umbruch`.
        pp_.NeedSpace(300, &umbruch);
        if (!umbruch) pp_.MoveDown(30);
        pp_.SetFont(std::nullopt, std::nullopt, true);
        beschriftung(470);
        text(kWertX, QString::number(eintrag_) + QStringLiteral(" (") + wort_ + QLatin1Char(')'), true);
        pp_.SetFont(std::nullopt, std::nullopt, false);
    }

    // A text at the values' x; one too long for the list is cut after its
    // first line, marked " ...".
    void langtext(QString t) {
        // The styles are switched off before measuring, so that the width is taken in the style in
        // which the text is printed.
        pp_.SetFont(std::nullopt, std::nullopt, false, false, false, 0);
        const qint64 breite = qRound64(pp_.MeasureText(t));
        pp_.IndentLeft(kWertX);
        pp_.IndentFirstLine(0);
        pp_.IndentRight(0);
        if (breite > 1000) {
            const qsizetype umbruch = t.indexOf(QStringLiteral("\r\n"));
            t = (umbruch >= 0 ? t.left(umbruch + 1) : QString()) + QStringLiteral(" ...");
        }
        text(kWertX, t, true);
        // The indents stay in force in the engine until changed. Without the reset the labels and
        // headings that follow would inherit the indent of the values.
        pp_.IndentRight(0);
        pp_.IndentFirstLine(0);
        pp_.IndentLeft(0);
        pp_.SetFont(QStringLiteral("Arial"));
    }

    zk::print::PrintEngine& pp_;
    const QString font_;
    qint32 eintrag_ = 0;
    QString wort_;
};

// The values for the marks of the page template. The second head line depends on the action: 1 and
// 0 have a text each, any other value leaves it empty. Marks that have no value in this printout
// are passed with an empty text.
std::vector<std::pair<QString, QString>> Platzhalter(const QString& titel, qint32 action) {
    const CurrentProject& lv = currentProject();
    const PrintSettings& druck = printSettings();
    const QString kopf2 = action == 1 ? Txt(9805) : action == 0 ? Txt(9810) : QString();
    return {{QStringLiteral("<Firma>"), programIdentity().gFirma},
            {QStringLiteral("<KopfText1>"), Txt(89250)},
            {QStringLiteral("<KopfText2>"), kopf2},
            {QStringLiteral("<ProjBez1>"), lv.gLVBez1},
            {QStringLiteral("<ProjBez2>"), lv.gLVBez2},
            {QStringLiteral("<AmblBez>"), QString()},
            {QStringLiteral("<Titel1>"), titel},
            {QStringLiteral("<ProjGew>"), lv.gLVGewerk},
            {QStringLiteral("<BBTC>"), QString()},
            {QStringLiteral("<BLZ>"), QString()},
            {QStringLiteral("<BAZ>"), QString()},
            {QStringLiteral("<BPR>"), QString()},
            {QStringLiteral("<BTC>"), QString()},
            {QStringLiteral("<LZ>"), QString()},
            {QStringLiteral("<AZ>"), QString()},
            {QStringLiteral("<PR>"), QString()},
            {QStringLiteral("<#LOGO>"), druck.glPPLogoFile},
            {QStringLiteral("<#KADR>"), druck.glPPZusAdr}};
}

}  // namespace ABFComClsValidationDruckDetail

// Returns the number of errors in both lists; warnings alone print but return 0. Null results or
// two empty lists print nothing, show no message and return 0. Without a phase the carrier block
// is left out and the results are printed all the same.
qint32 ABFComCls::PrintValidationResults(const std::shared_ptr<AbfComValidationResults>& ValidationResults,
                                         const AbfComPhase* ph, qint32 Action, const QString& datei) {
    using namespace ABFComClsValidationDruckDetail;
    BIBModul01::Trace(kModul, QStringLiteral("PrintValidationResults"), kDetail);
    qint32 fehler = 0;
    if (ValidationResults)
        fehler = Fehler(ValidationResults->Meldungen) + Fehler(ValidationResults->XsdMeldungen);
    const int nIntern = ValidationResults ? ValidationResults->Meldungen.Count() : 0;
    const int nXsd = ValidationResults ? ValidationResults->XsdMeldungen.Count() : 0;
    if (nIntern > 0 || nXsd > 0) {
        const QString titel = Txt(89251);
        std::unique_ptr<zk::print::PrintEngine> pp =
            validationDruck ? validationDruck() : std::make_unique<zk::print::PrintEngine>();
        try {
            // A component that could not be made prints nothing; the count stands.
            if (!pp) throw std::runtime_error("no print component");
            // Made after the engine and inside the try block, so it is gone before the engine it
            // was given.
            PPLegendenCls legende;
            pp->SetTemplateFile(BIBModul01::MitSlash(folderSettings().glExePf) +
                                printSettings().glPPDruckKopfFile + QStringLiteral(".dkf"));
            pp->SetTemplate(QStringLiteral("Standard_10"));
            pp->SetPlaceholders(Platzhalter(titel, Action));
            BIBModul01::DruckFussInfo(*pp, 1);
            legende.SetPPReferenz(*pp);
            pp->LeftMargin(0);
            BIBModul01::PPDruckEinstellungen(*pp, -1, QString());
            if (pp->StartDoc(3, 1, titel, QStringLiteral("H"), 0)) {
                Druck druck(*pp);
                if (ph) druck.datentraeger(*ph);
                if (nIntern > 0) druck.intern(ValidationResults->Meldungen);
                if (nXsd > 0)
                    druck.schema(ValidationResults->XsdMeldungen, Fehler(ValidationResults->Meldungen) > 0);
            }
            pp->EndDoc();
            pp->ShowViewer(true);
        } catch (const std::exception& e) {
            // The printout ends here; the count stands.
            BIBModul01::Trace1(kModul, QStringLiteral("PrintValidationResults: {1}"),
                               QString::fromUtf8(e.what()), 2);
        }
    }
    // Runs after the printout, also when that failed, and only for errors. The file name goes on a
    // second line if the caller passed one.
    if (fehler > 0)
        zk::MsgBox(datei.isEmpty() ? Txt(46860) : Txt(46860) + QStringLiteral("\r\n") + datei,
                   MsgStyle::vbCritical, Txt(1110));
    BIBModul01::Trace(kModul, QStringLiteral("~PrintValidationResults"), kDetail);
    return fehler;
}

}  // namespace zk::a2063
