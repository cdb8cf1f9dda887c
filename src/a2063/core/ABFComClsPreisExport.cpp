// The prices of the current project's bill of quantities written into its
// service description as an ONLB carrier: the ".XPLV"'s phase completed by
// the records' short texts, units and price shares. The project's files are
// only read.
#include <QHash>

#include "a2063/core/A2063Version.h"
#include "a2063/core/ABFComCls.h"
#include "a2063/core/ExchangeHost.h"
#include "a2063/core/LBLaufHilfen.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/records/LVKopfLesen.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace ABFComClsPreisExportDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

}  // namespace ABFComClsPreisExportDetail

// Loads the phase of the ".XPLV", completes it in memory from the records and saves it to
// strONLBFile. The result is the answer of StartPresentValidationResults, which runs after a
// successful save; a run that ended earlier returns false.
bool ABFComCls::LBPreisExport(const QString& strONLBFile, bool bExportPA) {
    namespace D = ABFComClsPreisExportDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("LBPreisExport"), D::kDetail);
    zk::CurrentProject& projekt = zk::currentProject();
    // Both conditions must hold: kind 0 and mode 2. Because toInt gives 0 for text that is no
    // number, a blank kind passes as 0.
    if (projekt.gLVArtZeichen().trimmed().toInt() != 0 || projekt.gLVModus != 2) {
        zk::MsgBox(Txt(46595) + QStringLiteral("\n") + Txt(46600), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("OPEN Block"), D::kDetail);
    AbfComStatus status;
    AbfComObj_XPLV = XplvObjekt(status);
    // The exchange object of the project and the general one are both needed: the first loads the
    // phase, the second shows the progress and saves the carrier.
    if (!AbfComObj_XPLV || !AbfComObj_) {
        BIBModul01::Trace(D::kModul, QStringLiteral("AbfComObj_XPLV  Is Nothing"), D::kDetail);
        zk::MsgBox(Txt(46590), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    AbfComProgress& fortschritt = AbfComObj_->Fortschritt();
    // The 20 covers the steps outside the record loop. The number of records is added once the
    // bill is open and known.
    fortschritt.Init(Txt(48955), 20);
    fortschritt.Show();
    // This flag, the phase and the files are declared outside the block because they are still
    // used, or must still exist, after the frame has ended.
    bool geschrieben = false;
    std::shared_ptr<AbfComPhase> phase;
    LVLaufDateien d;
    {
        // The frame lives in this block, so it ends before the validation results are presented
        // below, and also on the early return.
        ExportRahmen rahmen(fortschritt);
        d.plv = schritte_.lvOeffnen(103);
        // A channel number below 1 means that the bill could not be opened.
        if (d.plv.kanal < 1) return false;
        (void)BIBModul01::LVKopfLesen(d.plv.kanal, d.plv.letzterSatz);
        (void)d.pltOeffnen();
        int zaehler = 1;
        fortschritt.SetValue(zaehler, Txt(6765));
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, kLVErsterPositionsSatz,
                                                  d.plv.letzterSatz, Txt(46605));
        // With 500 records the maximum becomes 520. The loop advances the counter by 10 at each
        // tenth record, which keeps it in step with this figure.
        fortschritt.SetMax(fortschritt.Max() + d.plv.letzterSatz);
        status = AbfComObj_XPLV->XPlvOpen(LVDatei(projekt.gProjekt, QStringLiteral(".XPLV")),
                                          kXPlvLesenSchreiben, kXPlvGeteilt);
        BIBModul01::Trace(D::kModul, QStringLiteral("LOAD Block"), D::kDetail);
        // Loading is tried only after a successful opening.
        if (status.ok()) status = AbfComObj_XPLV->XPlvLoad(phase);
        // A load can succeed and still deliver no phase. Turning that into an error status lets
        // the one branch below handle opening, loading and emptiness alike, and ensures that phase
        // can be used without a test afterwards.
        if (status.ok() && !phase)
            status =
                AbfComStatus::fehler(kFehlerNichtGeoeffnet, QStringLiteral("Die Austauschdatei ist leer."));
        if (!status.ok()) {
            ExportFehlerMelden(QStringLiteral("FehlerLoad"), strONLBFile, status);
        } else {
            BIBModul01::Trace(D::kModul, QStringLiteral("DOING Block"), D::kDetail);
            phase->Datentraeger = EigenerDatentraeger(strONLBFile);
            ConvertHeaderTexteToXHTML(phase->Header.get(), ExchangeHost::current().OnXHTMLEditConvert());
            QHash<QString, std::shared_ptr<AbfComPosition>> nachNummer;
            // The list is walked backwards because insert replaces an existing entry: when a
            // number occurs twice, the position that comes first in the list remains. The key is
            // trimmed here and at the lookup, so padding does not prevent a match.
            for (int i = phase->PositionsListe.Count() - 1; i >= 0; --i)
                if (const auto p = phase->PositionsListe.GetItem(i)) nachNummer.insert(p->PosNr.trimmed(), p);
            QByteArray roh(GLTyp::LVPosSatz::kSize, '\0');
            bool ok = true;
            for (qint32 r = kLVErsterPositionsSatz; r <= d.plv.letzterSatz; ++r) {
                // One unreadable record gives up the export. As the phase has been changed in
                // memory alone so far, clearing ok is enough to keep a half-filled carrier from
                // being written.
                if (!zk::storage::GetRecord(d.plv.kanal, r, roh).ok()) {
                    ExportFehlerMelden(
                        QStringLiteral("FehlerDoing"), strONLBFile,
                        AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("Satz %1").arg(r)));
                    ok = false;
                    break;
                }
                const GLTyp::LVPosSatz satz = GLTyp::LVPosSatz::fromBytes(roh);
                if (r % 10 == 0) {
                    zk::Progress::current().StatusBar_Handler(zk::StatusAction::Step, r, 0, {});
                    zaehler += 10;
                    fortschritt.SetValue(zaehler, satz.PosNr + u' ' + satz.Kurztext);
                }
                const QString kurz = schritte_.kurztext(satz, d.plt, d.pltHoechster);
                const auto p = nachNummer.value(satz.PosNr.trimmed());
                // A record without a counterpart in the ".XPLV" is traced and passed over; the
                // export goes on and the carrier simply lacks it.
                if (!p) {
                    BIBModul01::Trace1(D::kModul, QStringLiteral("AbfComPosition_XPLV is nothing {1}"),
                                       satz.PosNr, D::kDetail);
                    continue;
                }
                // An existing text object is kept and just its short text replaced, so other texts
                // loaded with the phase survive. This also applies to group rows, which get no
                // price below.
                if (!p->TextDaten) p->TextDaten = std::make_shared<AbfComTextDaten>();
                p->TextDaten->Kurztext = kurz;
                // A blank Kenn marks a position. Art 5 is also the kind that LBPreisImport looks
                // for when it takes prices back.
                if (satz.Kenn.trimmed().isEmpty()) {
                    p->Art = 5;
                    // A new object replaces the loaded price, so no value from the ".XPLV" can
                    // remain beside those of the record.
                    p->PositionsPreis = std::make_shared<AbfComPositionPreis>();
                    p->PositionsPreis->Anteil1 = satz.Anteil1;
                    p->PositionsPreis->Anteil2 = satz.Anteil2;
                    // The unit price is the sum of four shares, though just the first two are
                    // carried singly: shares of 10, 5, 2 and 1 give 18.
                    p->PositionsPreis->Einheitspreis =
                        satz.Anteil1 + satz.Anteil2 + satz.Anteil3 + satz.Anteil4;
                    p->Einheit = satz.Einheit;
                }
            }
            if (ok) {
                zaehler += 10;
                fortschritt.SetValue(zaehler, Txt(48960));
                // Header and price data may be missing in the loaded phase; both are created
                // before the reference below is taken.
                if (!phase->Header) phase->Header = std::make_shared<AbfComHeader>();
                if (!phase->Header->Preisangaben)
                    phase->Header->Preisangaben = std::make_shared<AbfComPreisangaben>();
                AbfComPreisangaben& lv = *phase->Header->Preisangaben;
                lv.Waehrung = projekt.gLVWaehrung();
                // Names are set for a bill with exactly two shares. Otherwise the names that came
                // with the phase stay as they are.
                if (projekt.gLVAnzPreisanteile() == 2) {
                    lv.Anteilname1 = projekt.gLVPreisanteilNamen(0);
                    lv.Anteilname2 = projekt.gLVPreisanteilNamen(1);
                }
                // Split prices when the shares are exported.
                lv.SetAufgliederung(bExportPA);
                BIBModul01::Trace(D::kModul, QStringLiteral("SAVE Block"), D::kDetail);
                phase->PhasenArt = 1;
                zaehler += 10;
                fortschritt.SetValue(zaehler, Txt(48965));
                // A fresh object keeps findings of an earlier run out of this one. OnlbSave
                // receives it, and the presentation after the block shows it.
                AbfComValidationResults_ = std::make_shared<AbfComValidationResults>();
                (void)SetPhaseA2063Version(d.plv.kanal, *phase);
                status = AbfComObj_->OnlbSave(*phase, *AbfComValidationResults_, strONLBFile);
                if (status.ok())
                    geschrieben = true;
                else
                    ExportFehlerMelden(QStringLiteral("FehlerSave"), strONLBFile, status);
            }
        }
        (void)AbfComObj_XPLV->XPlvClose();
    }
    bool ergebnis = false;
    // Without a written file there is nothing to present, and the failure has already been
    // reported where it occurred.
    if (geschrieben) {
        bool zeigen = true;
        ergebnis =
            StartPresentValidationResults(nullptr, AbfComValidationResults_, phase, strONLBFile, zeigen);
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("CLOSE Block"), D::kDetail);
    // The member is released at the end, after the exchange file was closed inside the block.
    AbfComObj_XPLV.reset();
    BIBModul01::Trace(D::kModul, QStringLiteral("~LBPreisExport"), D::kDetail);
    return ergebnis;
}

}  // namespace zk::a2063
