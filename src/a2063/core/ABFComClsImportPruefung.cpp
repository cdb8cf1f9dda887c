// The LV import's decision: the additional-offer register (an offer
// imported before is refused, a new one is entered, placeholder rows for
// the numbers below it), the gap check of the long texts, the refusal of an
// additional-order LV offered to the normal import, the printout of every
// finding and the result by the number of errors.
#include <QDate>

#include "a2063/core/LVImportLauf.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/FieldAccess.h"

namespace zk::a2063 {

namespace ABFComClsImportPruefungDetail {

// Title of a row that only reserves a number. Such a row carries date 0, so the first pass still
// accepts the offer when it arrives later.
const QString kPlatzhalter = QStringLiteral("*** Noch nicht importiert ***");

// The offer number and title the header carries; 0 without one.
qint32 AngebotsNummer(const AbfComPhase& phase) {
    // Only the first additional offer of the header counts. The fallback 0 lies outside the
    // register's range, so registerErsterDurchgang refuses it.
    const auto z = phase.Header ? phase.Header->Zusatzangebote.GetItem(0) : nullptr;
    return z ? z->Nummer : 0;
}

QString AngebotsTitel(const AbfComPhase& phase) {
    const auto z = phase.Header ? phase.Header->Zusatzangebote.GetItem(0) : nullptr;
    return z ? z->Titel : QString();
}

// An empty gap `tag` in a text: "<al/>", "<al></al>" or "<al />". Each of
// them begins at a '<': only those places are looked at, so the text is
// walked once (a long text holds few of them).
class LeereLuecke {
public:
    // The three spellings are built once per tag and then reused for every text. A gap with any
    // content between its opening and closing tag, even a single blank, matches none of them and
    // counts as filled.
    explicit LeereLuecke(const QString& tag)
        : kurz_(QStringLiteral("<%1/>").arg(tag)),
          paar_(QStringLiteral("<%1></%1>").arg(tag)),
          blank_(QStringLiteral("<%1 />").arg(tag)) {}

    bool in(const QString& text) const {
        for (qsizetype i = text.indexOf(QLatin1Char('<')); i >= 0;
             i = text.indexOf(QLatin1Char('<'), i + 1)) {
            const QStringView rest = QStringView(text).mid(i);
            if (rest.startsWith(kurz_) || rest.startsWith(paar_) || rest.startsWith(blank_)) return true;
        }
        return false;
    }

private:
    const QString kurz_;
    const QString paar_;
    const QString blank_;
};

}  // namespace ABFComClsImportPruefungDetail

namespace {

// The register rows 1 to 999 of the project with its chain head, read and
// written through the engine's step; the head kept in record 2.
struct Register {
    std::vector<Zusatzangebot> zeilen;
    // Head of the register's chain as kept in the LV header; 0 means that no rows are stored yet.
    qint32 kopf = 0;

    void lesen(const EngineSteps& s, qint16 plv) {
        LVKopfWerte werte;
        if (!LVKopfWerteLesen(plv, werte))
            throw ImportFehler{{}, LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"))};
        kopf = werte.zusatzangebotePtr;
        zeilen.clear();
        // Without a chain head the engine step is not called and the register starts out with
        // blank rows.
        if (kopf > 0 && !s.zusatzangebote(1, currentProject().gProjekt, zeilen, kopf))
            throw ImportFehler{{}, LVDatei(currentProject().gProjekt, QStringLiteral(".PLT"))};
        // Brings the list to full length whatever was read, so callers may index row n as zeilen[n
        // - 1] without a range check.
        zeilen.resize(kZusatzangeboteMax);
    }
    // The rows are written before the head; if the step fails, the header field is not touched and
    // the import ends with ImportFehler.
    void schreiben(const EngineSteps& s, qint16 plv) {
        if (!s.zusatzangebote(2, currentProject().gProjekt, zeilen, kopf) ||
            !LVFeldSchreiben<GLTyp::LVKopfSatz>(plv, "PtrZusatzangebote", QVariant::fromValue(kopf)))
            throw ImportFehler{{}, LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"))};
    }
};

}  // namespace

// Returns false when the offer number is out of range or the offer was imported before; only the
// second case sets angebotGefunden_, which pruefen() checks as well. Without a phase there is
// nothing to enter and the result is true.
bool LVImportLauf::registerErsterDurchgang() {
    using namespace ABFComClsImportPruefungDetail;
    angebotGefunden_ = false;
    if (!e_.AbfComPhase_) return true;
    const qint32 n = AngebotsNummer(*e_.AbfComPhase_);
    // A number outside the register is refused before anything is written.
    if (n < 1 || n > kZusatzangeboteMax) {
        zk::MsgBox(AppHelper::FillPlaceholders(Txt(86600), {QString::number(n)}), MsgStyle::vbCritical,
                   Txt(14270));
        return false;
    }
    schritt(Txt(49030));
    Register r;
    r.lesen(e_.schritte(), plv_.kanal);
    const qint32 heute =
        BIBModul01::DateToNum(Clock::current().now().date().toString(QStringLiteral("dd.MM.yyyy")));
    for (int i = 0; i < kZusatzangeboteMax; ++i) {
        Zusatzangebot& z = r.zeilen[size_t(i)];
        if (z.nummer < 1 || z.nummer != n) continue;
        // A date above 1 marks the offer as really imported. A placeholder row with the same
        // number has date 0, falls through and is turned into the offer's row with today's date.
        if (z.datum > 1) {
            angebotGefunden_ = true;
            zk::MsgBox(AppHelper::FillPlaceholders(Txt(49035), {BIBModul01::NumToDate(z.datum)}),
                       MsgStyle::vbCritical, Txt(14270));
            return false;
        }
        z = {static_cast<qint16>(n), Txt(49040), QStringLiteral("0"), heute};
        r.schreiben(e_.schritte(), plv_.kanal);
        return true;
    }
    // Reached only if no row carries the number yet. Free rows below n become placeholders, and
    // the offer takes the first free row from n on. With an empty register and n = 3, rows 1 and 2
    // become placeholders and row 3 receives the offer.
    for (int i = 1; i <= kZusatzangeboteMax; ++i) {
        Zusatzangebot& z = r.zeilen[size_t(i - 1)];
        if (z.nummer >= 1) continue;
        if (i < n) {
            z = {static_cast<qint16>(i), kPlatzhalter, QStringLiteral("0"), 0};
            r.schreiben(e_.schritte(), plv_.kanal);
            continue;
        }
        z = {static_cast<qint16>(n), Txt(49040), QStringLiteral("1"), heute};
        r.schreiben(e_.schritte(), plv_.kanal);
        break;
    }
    return true;
}

// Replaces the interim title from the first pass by the one in the header; an empty header title
// leaves the row's title as it is.
void LVImportLauf::registerZweiterDurchgang() {
    using namespace ABFComClsImportPruefungDetail;
    Register r;
    r.lesen(e_.schritte(), plv_.kanal);
    const qint32 n = AngebotsNummer(*e_.AbfComPhase_);
    const QString titel = AngebotsTitel(*e_.AbfComPhase_).trimmed();
    for (Zusatzangebot& z : r.zeilen)
        if (z.nummer == n) {
            if (!titel.isEmpty()) z.titel = titel;
            break;
        }
    // Becomes the highest row with a title, placeholders included, or -1 if there is none.
    // zusatzPlatzieren sizes its version tables by it, so this pass has to run before the position
    // loop. With titles in rows 1 to 3 the value is 3.
    registerGrenze_ = -1;
    for (int j = kZusatzangeboteMax; j >= 1; --j) {
        Zusatzangebot& z = r.zeilen[size_t(j - 1)];
        z.titel = z.titel.trimmed();
        if (!z.titel.isEmpty()) {
            registerGrenze_ = j;
            break;
        }
    }
    r.schreiben(e_.schritte(), plv_.kanal);
}

bool LVImportLauf::pruefen() {
    using namespace ABFComClsImportPruefungDetail;
    // An additional offer needs its register entry from the first pass; one that was not handled
    // or was found as already imported goes no further.
    if (zusatzLV_ && (!registerBehandelt_ || angebotGefunden_)) return false;
    std::shared_ptr<AbfComValidationResults> ergebnis = e_.AbfComValidationResults_;
    // With no result object there is nothing to add to or to print, so the check passes and the
    // second register pass is left out as well.
    if (!ergebnis) return true;
    AbfComPhase& phase = *e_.AbfComPhase_;
    if (zusatzLV_) registerZweiterDurchgang();
    // A direct run skips the gap check, so empty gaps add no findings there.
    if (!direkt_) {
        schritt(QStringLiteral("Überprüfen der Lückentexte"));
        const LeereLuecke ausschreiber(QStringLiteral("al"));
        const LeereLuecke bieter(QStringLiteral("bl"));
        for (const auto& pos : phase.PositionsListe) {
            if (!pos) continue;
            e_.AbfComPosition_ = pos;
            const QString lang = pos->TextDaten ? pos->TextDaten->Langtext : QString();
            const QString nr = pos->PosNr.trimmed();
            if (ausschreiber.in(lang))
                ergebnis->add(
                    ergebnis->Meldungen, 1,
                    AppHelper::FillPlaceholders(
                        QStringLiteral("Die Aussschreiberlücke bei Position '{1}' muss gefüllt sein."), {nr}),
                    QStringLiteral("Langtext"), pos->PosNr);
            // An empty bidder gap is accepted in phases 2 to 4 and reported in all others: phase 3
            // gives no finding, phase 5 does. The tenderer's gap above is reported in every phase.
            if ((phase.PhasenArt < 2 || phase.PhasenArt > 4) && bieter.in(lang))
                ergebnis->add(
                    ergebnis->Meldungen, 1,
                    AppHelper::FillPlaceholders(
                        QStringLiteral("Die Bieterlücke bei Position '{1}' muss gefüllt sein."), {nr}),
                    QStringLiteral("Langtext"), pos->PosNr);
        }
    }
    // The progress display is closed before the findings are printed and shown again at the end,
    // after a possible message box.
    fortschritt_.Close();
    // Severity 0 matters here: it also stops a direct run, which tolerates the severity 1 used for
    // the gap findings.
    if (!zusatzLV_ && phase.PhasenArt == 10)
        ergebnis->add(
            ergebnis->Meldungen, 0,
            QStringLiteral("Es handelt sich um ein Zusatzauftrags-LVs.Diese können nicht direkt importiert "
                           "werden! Verwenden Sie den Menüpunkt 'A 2063 Zusatzleistungsverzeichnis "
                           "einlesen'"));
    const qint32 fehler = e_.PrintValidationResults(ergebnis, &phase, 0, datei_);
    bool ok = fehler == 0;
    // A direct run ignores a failed count unless a finding of severity 0 is among the messages.
    // Two findings of severity 1 therefore still give true, and the message box appears once at
    // most.
    if (!ok && direkt_) {
        ok = true;
        for (const auto& m : ergebnis->Meldungen)
            if (m && m->Schwere == 0) {
                ok = false;
                zk::MsgBox(
                    QStringLiteral("Aufgrund von strukturellen Fehlern wurde das Erstellen des Sammel-LV's "
                                   "abgebrochen!"),
                    MsgStyle::vbCritical, QStringLiteral("Achtung"));
                break;
            }
    }
    fortschritt_.Show();
    return ok;
}

}  // namespace zk::a2063
