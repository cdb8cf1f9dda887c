// The current project's standard service description written as an ONLB
// carrier. The header comes from the project's ".XPLV", each entry from its
// position record and ".PLT" chains, completed by the library data of the
// ".XPLV"'s entry of the same number; the library writes and checks the
// file, and the findings are presented. The project's files are only read.
#include <QFileInfo>
#include <QHash>

#include "a2063/core/A2063Version.h"
#include "a2063/core/ABFComCls.h"
#include "a2063/core/ExchangeHost.h"
#include "a2063/core/LBLaufHilfen.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/PhaseTexte.h"
#include "a2063/records/LVKopfLesen.h"
#include "a2063/records/LVZusFelderCls.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace ABFComClsLBExportDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

// The entry kind of a record's kind code; 0 (unset) for a code not known.
qint32 ArtAusKennung(const QString& kenn) {
    // Trimming and upper-casing come first, so "lg " gives 2 and a field of two blanks gives 5.
    // ArtKennung of the import maps back, but not one to one: UG, U1 and U2 all become 3, and 3 is
    // written as "UG" again.
    const QString k = kenn.trimmed().toUpper();
    if (k == u"LG") return 2;
    if (k == u"UG" || k == u"U1" || k == u"U2") return 3;
    if (k == u"GP") return 4;
    if (k.isEmpty()) return 5;
    if (k == u"--") return 6;
    return 0;
}

// The header parts the service description keeps in the ".XPLV", taken
// over as they are.
void KopfUebernehmen(const AbfComHeader& xplv, AbfComHeader& kopf) {
    // Must run before ConvertHeaderTexteToXHTML, which works on the header filled here. A missing
    // part is traced and leaves the target's own value in place; it does not stop the export.
    kopf.Grafiken = xplv.Grafiken;
    if (xplv.LBKenndaten)
        kopf.LBKenndaten = xplv.LBKenndaten;
    else
        BIBModul01::Trace(kModul, QStringLiteral("AbfComPhase_XPLV.Header.LBKenndaten Is Nothing"), kDetail);
    if (xplv.LbStaendigeVorbemerkungen)
        kopf.LbStaendigeVorbemerkungen = xplv.LbStaendigeVorbemerkungen;
    else
        BIBModul01::Trace(
            kModul, QStringLiteral("AbfComPhase_XPLV.Header.LbStaendigeVorbemerkungen Is Nothing"), kDetail);
    kopf.Bezeichnung = xplv.Bezeichnung;
}

}  // namespace ABFComClsLBExportDetail

// True needs two things: the library wrote the carrier, and StartPresentValidationResults returned
// true. A false result therefore does not prove that no file was written. AbfComObj_XPLV reads the
// project's ".XPLV" while AbfComObj_ writes the carrier, so the phase read and the phase built
// stay apart.
bool ABFComCls::LBExport(const QString& strONLBFile) {
    namespace D = ABFComClsLBExportDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("LBExport"), D::kDetail);
    zk::CurrentProject& projekt = zk::currentProject();
    // A blank kind sign converts to 0 and passes, as does "0"; "1" is refused. The mode must be 2,
    // the value LBImport sets once a run has succeeded.
    if (projekt.gLVArtZeichen().trimmed().toInt() != 0 || projekt.gLVModus != 2) {
        zk::MsgBox(Txt(46595) + QStringLiteral("\n") + Txt(46600), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("OPEN Block"), D::kDetail);
    if (!AbfComObj_) {
        BIBModul01::Trace(D::kModul, QStringLiteral("AbfComObj Is Nothing"), D::kDetail);
        zk::MsgBox(Txt(46590), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    AbfComStatus status;
    AbfComObj_XPLV = XplvObjekt(status);
    if (!AbfComObj_XPLV) {
        BIBModul01::Trace(D::kModul, QStringLiteral("AbfComObj_XPLV  Is Nothing"), D::kDetail);
        zk::MsgBox(Txt(46590), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    LVLaufDateien d;
    d.plv = schritte_.lvOeffnen(103);
    // A channel below 1 means the bill of quantities could not be opened; the export ends here
    // before the progress window is shown.
    if (d.plv.kanal < 1) return false;
    (void)BIBModul01::LVKopfLesen(d.plv.kanal, d.plv.letzterSatz);
    (void)d.pltOeffnen();
    AbfComProgress& fortschritt = AbfComObj_->Fortschritt();
    // The margin of 20 covers the fixed steps: eight single ones before the loop and 10 before
    // saving, 18 in all. The loop adds 10 at each tenth record number, so with 57 records it adds
    // at most 50, and the end value of 68 stays below the maximum of 77.
    fortschritt.Init(Txt(48825), d.plv.letzterSatz + 20);
    fortschritt.Show();
    int zaehler = 0;
    const auto schritt = [&](int plus, const QString& text) {
        zaehler += plus;
        fortschritt.SetValue(zaehler, text);
    };
    bool geschrieben = false;
    bool ergebnis = false;
    std::shared_ptr<AbfComPhase> phase;
    {
        // The enclosing block ends the life of rahmen before the findings are presented further
        // down.
        ExportRahmen rahmen(fortschritt);
        schritt(1, Txt(6765));
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, kLVErsterPositionsSatz,
                                                  d.plv.letzterSatz, Txt(46605));
        const QString xplvDatei = LVDatei(projekt.gProjekt, QStringLiteral(".XPLV"));
        BIBModul01::Trace(D::kModul, QStringLiteral("LOAD Block"), D::kDetail);
        std::shared_ptr<AbfComPhase> xplv;
        // Each step runs only if the one before succeeded, so status keeps the first error. A load
        // that reports success but delivers no phase is turned into an error as well, because the
        // code below dereferences xplv without another test.
        status = AbfComObj_XPLV->XPlvOpen(xplvDatei, kXPlvLesen, kXPlvGeteilt);
        if (status.ok()) status = AbfComObj_XPLV->XPlvLoad(xplv);
        if (status.ok() && !xplv)
            status =
                AbfComStatus::fehler(kFehlerNichtGeoeffnet, QStringLiteral("%1 ist leer").arg(xplvDatei));
        // A failure is reported without returning, so that the XPlvClose at the end of the block
        // is reached on this way too.
        if (!status.ok()) {
            ExportFehlerMelden(QStringLiteral("FehlerLoad"), strONLBFile, status);
        } else {
            AbfComPhase_XPLV = xplv;
            BIBModul01::Trace(D::kModul, QStringLiteral("DOING Block"), D::kDetail);
            // A fresh collection for each run; entries of an earlier export would otherwise be
            // written again.
            AbfComPositionCollection_ = std::make_shared<AbfComPositionCollection>();
            phase = std::make_shared<AbfComPhase>();
            AbfComPhase_ = phase;
            schritt(1, Txt(48830));
            phase->Datentraeger = EigenerDatentraeger(strONLBFile);
            schritt(1, Txt(48835));
            // Without a header in the ".XPLV" the export goes on with whatever header the new
            // phase has, possibly none. That is why the graphics step in the loop tests both
            // headers again.
            if (xplv->Header) {
                if (!phase->Header) phase->Header = std::make_shared<AbfComHeader>();
                schritt(1, Txt(48840));
                schritt(1, Txt(48845));
                schritt(1, Txt(48850));
                schritt(1, Txt(48855));
                D::KopfUebernehmen(*xplv->Header, *phase->Header);
            } else {
                BIBModul01::Trace(D::kModul, QStringLiteral("AbfComPhase_XPLV.Header Is Nothing"),
                                  D::kDetail);
            }
            schritt(1, Txt(48910));
            const QString kennzeichen = LVFeldLesen<GLTyp::LVKopfSatz>(d.plv.kanal, "Feld169").toString();
            // "0" in Feld169 gives phase kind 0, anything else, blank included, gives 3. LBImport
            // writes "0" there, so a project it has filled is exported with kind 0.
            phase->PhasenArt = kennzeichen == u"0" ? 0 : 3;
            ConvertHeaderTexteToXHTML(phase->Header.get(), ExchangeHost::current().OnXHTMLEditConvert());
            // The ".XPLV"'s entries by trimmed number, the first of each.
            QHash<QString, std::shared_ptr<AbfComPosition>> nachNummer;
            for (int i = 0; i < xplv->PositionsListe.Count(); ++i)
                if (const auto p = xplv->PositionsListe.GetItem(i))
                    nachNummer.insert(p->PosNr.trimmed(), p);  // a later twin does not replace
            XhtmlConverter* wandler = ExchangeHost::current().OnXHTMLEditConvert();
            const bool a2015 = projekt.gLVA2063Version() == 2015;
            // Reads one chain and returns it as XHTML. A chain that yields no value counts as an
            // empty text, and an empty text skips the converter and returns an empty string, so an
            // entry without the text is no error. For a project of version 2015 the text passes
            // through TextAnpassen before the conversion.
            const auto textLesen = [&](const QString& art, const QString& posNr, qint32 kopf,
                                       const AbfComPosition* xp) {
                QString text = LVKetteLesen(d.plt, d.pltHoechster, art, posNr, kopf).value_or(QString());
                if (a2015 && xp) text = TextAnpassen(text);
                QString xhtml;
                if (!text.isEmpty()) ConvertXHTMLText(text, wandler, {}, xhtml);
                return xhtml;
            };
            LVZusFelderCls zusatz;
            for (qint32 r = kLVErsterPositionsSatz; r <= d.plv.letzterSatz; ++r) {
                QByteArray roh(GLTyp::LVPosSatz::kSize, '\0');
                // One unreadable record gives up the whole export: resetting phase makes the test
                // after the loop skip the saving, so no carrier with a gap in its entries is
                // written.
                if (const auto io = zk::storage::GetRecord(d.plv.kanal, r, roh); !io.ok()) {
                    ExportFehlerMelden(
                        QStringLiteral("FehlerDoing"), strONLBFile,
                        AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("Satz %1").arg(r)));
                    phase.reset();
                    break;
                }
                const GLTyp::LVPosSatz satz = GLTyp::LVPosSatz::fromBytes(roh);
                if (r % 10 == 0) {
                    zk::Progress::current().StatusBar_Handler(zk::StatusAction::Step, r, 0, {});
                    schritt(10, satz.PosNr + QStringLiteral(" ") + satz.Kurztext);
                }
                const QString posNr = satz.PosNr;
                // The object is reused from record to record, so it has to be read again before
                // its two text pointers are used below.
                zusatz.ReadLVZuatzFelder(satz.Feld360, posNr, d.plt, d.pltHoechster);
                const auto xp = nachNummer.value(posNr.trimmed());
                // A record without a counterpart in the ".XPLV" is left out of the carrier with
                // only a trace. Past this point xp is not null.
                if (!xp) {
                    BIBModul01::Trace1(D::kModul, QStringLiteral("AbfComPosition_XPLV is nothing {1}"), posNr,
                                       D::kDetail);
                    continue;
                }
                // This looks at the entry number, not at the kind code: a record whose Kenn is
                // "--" but which has a number of its own is exported, with kind 6.
                if (posNr.trimmed() == u"--") continue;
                // The long text and the change text are both chains of letter " " with the same
                // owner; only the first block taken from zusatz tells them apart.
                const QString lang =
                    textLesen(QStringLiteral(" "), posNr, zusatz.A2063LangtextPtr(), xp.get());
                // The comment is kept as plain text under letter "N", with its first block in the
                // record itself. It therefore goes through TextToXhtml below and not through the
                // converter.
                const QString kommentar =
                    zk::QPTrim(LVKetteLesen(d.plt, d.pltHoechster, QStringLiteral("N"), posNr, satz.Feld257)
                                   .value_or(QString()));
                const QString aenderung =
                    textLesen(QStringLiteral(" "), posNr, zusatz.A2063AenderungenPtr(), xp.get());
                auto neu = std::make_shared<AbfComPosition>();
                AbfComPosition_ = neu;
                neu->PosNr = posNr;
                neu->TextDaten = std::make_shared<AbfComTextDaten>();
                neu->TextDaten->Kurztext = schritte_.kurztext(satz, d.plt, d.pltHoechster);
                // Only an entry with a blank kind code, kind 5, carries a unit; the import applies
                // the same rule.
                if (satz.Kenn.trimmed().isEmpty()) neu->Einheit = satz.Einheit;
                neu->TextDaten->Langtext = lang;
                neu->Art = D::ArtAusKennung(satz.Kenn);
                if (xp->Grafiken.Count() > 0 && phase->Header && xplv->Header)
                    ExportGrafiken(*xplv->Header, xp->Grafiken, projekt.gProjekt, *phase->Header,
                                   neu->Grafiken, projekt.gProjekt, false);
                neu->TextDaten->Kommentar = kommentar.isEmpty() ? QString() : TextToXhtml(kommentar);
                neu->TextDaten->Aenderungstext = aenderung;
                neu->TextDaten->TextArt = 0;
                AbfComPositionCollection_->Add(neu);
            }
            if (phase) {
                // The phase receives the list only after the loop, so a run broken off by a read
                // error never gets this far.
                phase->PositionsListe = *AbfComPositionCollection_;
                BIBModul01::Trace(D::kModul, QStringLiteral("SAVE Block"), D::kDetail);
                schritt(10, Txt(48925));
                // OnlbExport takes the findings by dereferencing the member, so the object has to
                // exist first; a new one also drops the findings of an earlier run.
                AbfComValidationResults_ = std::make_shared<AbfComValidationResults>();
                (void)SetPhaseA2063Version(d.plv.kanal, *phase);
                status = AbfComObj_->OnlbExport(*phase, *AbfComValidationResults_, strONLBFile);
                if (status.ok())
                    geschrieben = true;
                else
                    ExportFehlerMelden(QStringLiteral("FehlerSave"), strONLBFile, status);
            }
        }
        (void)AbfComObj_XPLV->XPlvClose();
    }
    if (geschrieben) {
        bool zeigen = true;
        ergebnis =
            StartPresentValidationResults(nullptr, AbfComValidationResults_, phase, strONLBFile, zeigen);
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("CLOSE Block"), D::kDetail);
    BIBModul01::Trace(D::kModul, QStringLiteral("~LBExport"), D::kDetail);
    return ergebnis;
}

}  // namespace zk::a2063
