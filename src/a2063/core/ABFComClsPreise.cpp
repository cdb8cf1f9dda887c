// The unit prices of a service description taken into the current
// project's bill of quantities, with the protocol of every position updated
// or refused.
//
// The positions are matched through an index of the bill's records by
// their number within their service description and its identity (the
// identity in force changes at each "OG" row; before the first one it is
// the project's own from its ".XPLV"). Records are updated in the order of
// the description's positions and, for each, in ascending record order.
// The currency and the ".XPLV"'s LV data are written only after the price
// pass completed; split prices naming no share refuse the run first.
#include <memory>
#include <optional>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ExchangeHost.h"
#include "a2063/core/LBLaufHilfen.h"
#include "a2063/core/LBPreise.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/records/LVKopfLesen.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "printengine/core/ProtokollDruck.h"

namespace zk::a2063 {

namespace ABFComClsPreiseDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;
// Bit of Feld100 that bars a record from price changes; LBPreisImport then writes a "40000" line
// instead.
constexpr int kFlagPreissperre = 6;
// Place of the currency in the head record; six characters are written from here.
constexpr qint16 kWaehrungPos = 154;

// The windows of the run disabled, enabled again with the progress window
// closed and the status bar's progress ended on every way out.
class PreisRahmen {
public:
    explicit PreisRahmen(AbfComProgress& fortschritt) : fortschritt_(fortschritt) {
        ExchangeHost::current().setEnabled(HostFenster::AbfPreisImportForm, false);
        ExchangeHost::current().setEnabled(HostFenster::AufrufFenster, false);
    }
    ~PreisRahmen() {
        ExchangeHost::current().setEnabled(HostFenster::AbfPreisImportForm, true);
        ExchangeHost::current().setEnabled(HostFenster::AufrufFenster, true);
        fortschritt_.Close();
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, {});
    }
    // A copy would enable the windows and close the progress a second time, or too early, so the
    // frame can't be copied.
    PreisRahmen(const PreisRahmen&) = delete;
    PreisRahmen& operator=(const PreisRahmen&) = delete;

private:
    // Held by reference: the progress object must outlive the frame.
    AbfComProgress& fortschritt_;
};

// The number is padded or cut to 14 characters so that the short texts line up. The code decides
// under which heading the line is sorted.
void Protokoll(const QString& code, const GLTyp::LVPosSatz& satz, const QString& kurztext) {
    BIBModul01::ProtokollDrucken(2, code, satz.PosNr.leftJustified(14, u' ', true) + u' ' + kurztext, {}, {},
                                 false, 0, nullptr, false);
}

// Callers hand over a text as cause and no number, so the number is given as 0 in the trace and in
// the message. Where a number is known, the caller puts it into the cause.
void FehlerMelden(const QString& datei, const QString& ursache) {
    BIBModul01::Trace3(kModul, QStringLiteral("Fehler {1} - {2}, {3}"), 0, ursache, kModul, 1);
    const QString text = Txt(46450) + QStringLiteral("\n") + Txt(1110) + QStringLiteral(": {2} - {3}");
    zk::MsgBox(AppHelper::FillPlaceholders(text, {datei, 0, ursache}), MsgStyle::vbCritical, Txt(1110));
}

// The version is compared as a number, so "021" and " 21" give the same identity. Text that is no
// number becomes 0.
LBIdentitaet Identitaet(const AbfComLBKenndaten& k) { return {k.LBKennung, k.LBVersion.trimmed().toInt()}; }

// The protocol's end: discarded without lines or when the user does not
// want to see it, else printed sorted by code under its headings.
void ProtokollAbschliessen(ABFComCls& e, const QString& datei) {
    // The test for emptiness comes first, so the user is not asked about a protocol without lines.
    zk::print::ProtokollZeilen& zeilen = zk::print::ProtokollZeilen::current();
    if (zeilen.zeilen.isEmpty() ||
        zk::MsgBox(Txt(46800), MsgStyle::vbQuestion | MsgStyle::vbYesNo, Txt(780)) != MsgAnswer::vbYes) {
        BIBModul01::ProtokollDrucken(4, {}, {}, {}, {}, false, 0, nullptr, false);
        return;
    }
    // The headings are added last and still end up above their lines, because their codes are
    // prefixes of the lines' codes: sorted as text, "1" comes before "10000", and both come before
    // "2" and "20000".
    const std::pair<const char*, int> koepfe[] = {{"1", 9785}, {"2", 9790}, {"3", 9795}, {"4", 10215}};
    for (const auto& [code, text] : koepfe)
        BIBModul01::ProtokollDrucken(2, QString::fromLatin1(code), Txt(text), {}, {}, false, 0, nullptr,
                                     false);
    // A caller can supply its own engine through protokollDruck; without one the standard engine
    // is made here.
    std::unique_ptr<zk::print::PrintEngine> pp =
        e.protokollDruck ? e.protokollDruck() : std::make_unique<zk::print::PrintEngine>();
    pp->SetTemplateFile(zk::folderSettings().glExePf + zk::printSettings().glPPDruckKopfFile +
                        QStringLiteral(".dkf"));
    pp->SetTemplate(QStringLiteral("Standard_02"));
    pp->SetPlaceholders(QStringList{QStringLiteral("<Titel1>"), QStringLiteral("<Bez>")},
                        QStringList{Txt(9780), BIBModul01::PfadKuerzen(datei)});
    // The print settings are shared by the whole program, so a legend left there by another
    // printout has to go before this one is set up.
    zk::printSettings().gLegende.clear();
    pp->LeftMargin(0);
    BIBModul01::DruckFussInfo(*pp, 1);
    BIBModul01::PPDruckEinstellungen(*pp, -1, QString());
    pp->StartDoc(3, 1, Txt(9780), QStringLiteral("H"), 0);
    BIBModul01::ProtokollDrucken(32, {}, Txt(9780), {}, {}, true, 0, pp.get(), false);
    // The viewer opens only if the document was completed.
    if (pp->EndDoc()) pp->ShowViewer(true);
}

}  // namespace ABFComClsPreiseDetail

// Works on the phase and validation results that were placed in the members beforehand, and uses
// them up: both are cleared on each way out, so a second call needs a newly loaded phase. Two
// passes follow, one that indexes the bill and one that writes prices. A false result doesn't mean
// that the bill is unchanged, since records written before a failure keep their new prices.
bool ABFComCls::LBPreisImport(const QString& strONLBFile, bool bOnlyStdPos, bool bCheckKtxUndEH,
                              qint16 iIndexEP1, qint16 iIndexEP2) {
    namespace D = ABFComClsPreiseDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("LBPreisImport"), D::kDetail);
    // Declared before the other objects, so its destructor runs last, after the protocol has been
    // dealt with.
    struct Freigabe {
        ABFComCls& e;
        ~Freigabe() {
            e.AbfComPhase_.reset();
            e.AbfComValidationResults_.reset();
        }
    } freigabe{*this};
    if (!AbfComPhase_ || !AbfComObj_) {
        BIBModul01::Trace(D::kModul, QStringLiteral("AbfComPhase Is Nothing"), D::kDetail);
        return false;
    }
    // Own reference to the phase; the pointers and references taken from it below stay valid even
    // if the member is reset meanwhile.
    const std::shared_ptr<AbfComPhase> phase = AbfComPhase_;
    // A count above 0 ends the run before any project file is opened.
    if (AbfComValidationResults_ && PrintValidationResults(AbfComValidationResults_, phase.get(), 0) > 0) {
        BIBModul01::Trace(D::kModul, QStringLiteral("LBPreisImport Is False"), D::kDetail);
        return false;
    }
    zk::CurrentProject& projekt = zk::currentProject();
    BIBModul01::Trace(D::kModul, QStringLiteral("Open Tavolin Files"), D::kDetail);
    LVLaufDateien d;
    d.plv = schritte_.lvOeffnen(103);
    if (d.plv.kanal < 1) return false;
    (void)d.pltOeffnen();
    (void)BIBModul01::LVKopfLesen(d.plv.kanal, d.plv.letzterSatz);
    const qint16 anteile = projekt.gLVAnzPreisanteile();
    const AbfComHeader* kopf = phase->Header.get();
    // A description without header or price data counts as not split.
    const bool aufgegliedert = kopf && kopf->Preisangaben && kopf->Preisangaben->Aufgliederung();
    // The two share indexes matter when the description splits its prices and the bill has at
    // least two shares; otherwise they are not checked. The check stands before the windows are
    // disabled and the progress is shown, so a refusal has nothing to undo there.
    if (aufgegliedert && anteile >= 2) {
        for (const qint16 ep : {iIndexEP1, iIndexEP2})
            if (!IstPreisanteil(ep)) {
                zk::MsgBox(AppHelper::FillPlaceholders(Txt(96115), {ep}), MsgStyle::vbCritical, Txt(1110));
                return false;
            }
    }
    ConvertHeaderTexteToRtf(phase->Header.get(), ExchangeHost::current().OnXHTMLEdit());
    AbfComProgress& fortschritt = AbfComObj_->Fortschritt();
    // The bill's length counts twice, once for the index and once for the price pass: 500 records
    // give 1020.
    fortschritt.Init(Txt(48935), 2 * d.plv.letzterSatz + 20);
    fortschritt.Show();
    // Held in an optional so that ProtokollEnde can end the frame ahead of its scope. It is built
    // in place because it can't be copied. On the returns before ProtokollEnde exists, leaving the
    // method ends it.
    std::optional<D::PreisRahmen> rahmen(std::in_place, fortschritt);
    int zaehler = 0;
    // Advances the shared counter by plus and shows it; all steps below go through here, so the
    // bar never runs back.
    const auto schritt = [&](int plus, const QString& text) {
        zaehler += plus;
        fortschritt.SetValue(zaehler, text);
    };
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 1, 0, Txt(14090));

    // The project's own identity from its exchange file, for the records
    // before the first "OG" row.
    schritt(1, Txt(6765));
    LBIdentitaet aktuell;
    AbfComStatus status;
    std::unique_ptr<AbfComObj> xplvObj = XplvObjekt(status);
    const QString xplvDatei = LVDatei(projekt.gProjekt, QStringLiteral(".XPLV"));
    std::shared_ptr<AbfComPhase> xplv;
    // Failing to open or load the ".XPLV" does not stop the import. xplv then stays null, the
    // records before the first "OG" row are indexed under an empty identity, and the saving at the
    // end is left out.
    if (xplvObj) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("AbfComObj_XPLV.XPlvOpen '{1}'"), xplvDatei, D::kDetail);
        if (xplvObj->XPlvOpen(xplvDatei, kXPlvLesenSchreiben, kXPlvExklusiv).ok())
            (void)xplvObj->XPlvLoad(xplv);
    }
    if (!xplv) BIBModul01::Trace(D::kModul, QStringLiteral("AbfComPhase_XPLV Is Nothing"), D::kDetail);
    schritt(1, Txt(48940));
    if (xplv && xplv->Header && xplv->Header->LBKenndaten) {
        aktuell = D::Identitaet(*xplv->Header->LBKenndaten);
        BIBModul01::Trace3(D::kModul, QStringLiteral("Phase is LB {1} {2}{3}"), aktuell.kennung,
                           aktuell.version, QString(), D::kDetail);
    }

    BIBModul01::Trace(D::kModul, QStringLiteral("Build LV Index"), D::kDetail);
    LVPreisIndex index;
    // Identity of the description being imported. Without identity data it stays at its default,
    // and the run is refused before the price pass.
    const LBIdentitaet import =
        kopf && kopf->LBKenndaten ? D::Identitaet(*kopf->LBKenndaten) : LBIdentitaet{};
    GLTyp::LVPosSatz satz;
    QByteArray roh(GLTyp::LVPosSatz::kSize, '\0');
    // The bill is read completely before the first price is written, so a read error here leaves
    // it unchanged.
    for (qint32 r = kLVErsterPositionsSatz; r <= d.plv.letzterSatz; ++r) {
        if (!zk::storage::GetRecord(d.plv.kanal, r, roh).ok()) {
            D::FehlerMelden(strONLBFile, QStringLiteral("Satz %1").arg(r));
            // The file was opened exclusively and is closed by hand, so each return after the
            // opening needs this call.
            if (xplvObj) (void)xplvObj->XPlvClose();
            return false;
        }
        satz = GLTyp::LVPosSatz::fromBytes(roh);
        if (r % 10 == 0) schritt(10, Txt(48945) + QStringLiteral(": ") + satz.PosNr + u' ' + satz.Kurztext);
        // Structure rows carry no price and leave the identity in force as it is.
        if (IstLBGliederung(satz.Kenn)) continue;
        if (satz.Kenn == u"OG") {
            aktuell = import;
            continue;
        }
        // The record is filed under the identity in force at this point, which is why the loop
        // must go through the records in ascending order.
        index.aufnehmen(r, satz, aktuell);
    }

    const AbfComPositionCollection& liste = phase->PositionsListe;
    BIBModul01::ProtokollDrucken(1, {}, {}, {}, {}, false, 0, nullptr, false);
    // The windows come back before the protocol question.
    struct ProtokollEnde {
        // Its destructor runs on the early return below as well as at the block's normal end. In
        // both cases the ".XPLV" has been closed by then, so no file waits on the user's answer
        // about the protocol. Resetting the frame first matters because the disabled windows must
        // be usable again when the question appears.
        ABFComCls& e;
        const QString& datei;
        std::optional<D::PreisRahmen>& rahmen;
        ~ProtokollEnde() {
            rahmen.reset();
            D::ProtokollAbschliessen(e, datei);
        }
    };
    // Declared outside the block, as the result must outlast the protocol shown at the block's
    // end.
    bool fertig = false;
    {
        ProtokollEnde protokollEnde{*this, strONLBFile, rahmen};
        BIBModul01::Trace1(D::kModul, QStringLiteral("AbfComPhase.PositionsListe.Count = {1}"), liste.Count(),
                           D::kDetail);
        // Without identity data no record can be matched, so the run ends here. The test also
        // guarantees that kopf is not null for the rest of the block, where it is used without a
        // further check.
        if (!kopf || !kopf->LBKenndaten) {
            BIBModul01::Trace(D::kModul, QStringLiteral("bIsLB = FALSE AND bIsErLG = FALSE"), D::kDetail);
            if (xplvObj) (void)xplvObj->XPlvClose();
            return false;
        }
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 1, 0, Txt(14090));
        bool ok = true;
        for (int i = 0; i < liste.Count() && ok; ++i) {
            if (i % 10 == 0) {
                zk::Progress::current().StatusBar_Handler(zk::StatusAction::Step, i, 0, {});
                schritt(10, Txt(48950) + QStringLiteral(": ") + satz.PosNr + u' ' + satz.Kurztext);
            }
            const auto p = liste.GetItem(i);
            if (!p) {
                BIBModul01::Trace1(D::kModul,
                                   QStringLiteral("AbfComPhase.PositionsListe.GetItem({1}) Is Nothing"), i,
                                   D::kDetail);
                continue;
            }
            AbfComPosition_ = p;
            // Art 5 marks the positions that carry a price; groups and texts are passed over.
            if (p->Art != 5) continue;
            // One position of the description can match several records of the bill, and each of
            // them is checked and updated on its own.
            for (const qint32 j : index.treffer(p->PosNr, import)) {
                // The record is read again because roh and satz are reused and hold another one by
                // now; changes must be made to the full current record that is written back.
                if (!zk::storage::GetRecord(d.plv.kanal, j, roh).ok()) {
                    // The break leaves the inner loop and ok ends the outer one through its
                    // condition. Currency and ".XPLV" are then left alone, while prices already
                    // written remain.
                    ok = false;
                    D::FehlerMelden(strONLBFile, QStringLiteral("Satz %1").arg(j));
                    break;
                }
                satz = GLTyp::LVPosSatz::fromBytes(roh);
                const QString kurz = schritte_.kurztext(satz, d.plt, d.pltHoechster);
                // A position without text data is compared as if its short text were empty.
                const QString pKurz = p->TextDaten ? p->TextDaten->Kurztext : QString();
                bool pruefungen = true;
                // Upper or lower case and outer blanks do not count: "m2 " and "M2" agree. A
                // difference in either unit or short text is enough to refuse the record.
                if (bCheckKtxUndEH && (satz.Einheit.trimmed().toUpper() != p->Einheit.trimmed().toUpper() ||
                                       kurz.trimmed().toUpper() != pKurz.trimmed().toUpper())) {
                    D::Protokoll(QStringLiteral("30000"), satz, kurz);
                    pruefungen = false;
                }
                // The mark is taken from the index, which knows j because treffer returned it. An
                // empty mark stands for a standard position.
                if (bOnlyStdPos && !index.satz(j)->Kennzeichen.isEmpty()) {
                    D::Protokoll(QStringLiteral("20000"), satz, kurz);
                    pruefungen = false;
                }
                // The lock is tested even if a check above has failed, so the protocol names each
                // reason: one record can get up to three lines. The decision on the checks is
                // therefore put off until after this test.
                if (zk::GetBit(satz.Feld100, D::kFlagPreissperre)) {
                    D::Protokoll(QStringLiteral("40000"), satz, kurz);
                    continue;
                }
                if (!pruefungen) continue;
                // A position without a price is not skipped; a default price object stands in for
                // the missing one.
                LBPreiseSetzen(satz, p->PositionsPreis ? *p->PositionsPreis : AbfComPositionPreis{},
                               aufgegliedert, anteile, iIndexEP1, iIndexEP2);
                D::Protokoll(QStringLiteral("10000"), satz, kurz);
                BIBModul01::Trace1(D::kModul, QStringLiteral("Update Position '{1}'"), satz.PosNr,
                                   D::kDetail);
                // Written back under the same record number, so the numbers in the index stay
                // valid for the following positions.
                if (!zk::storage::PutRecord(d.plv.kanal, j, satz.toBytes()).ok()) {
                    ok = false;
                    D::FehlerMelden(strONLBFile, QStringLiteral("Satz %1").arg(j));
                    break;
                }
            }
        }
        // The price pass is done: now the currency and the LV data.
        if (ok) {
            // The field is filled to exactly six characters, so nothing of a longer old value
            // remains: "EUR" is written with three blanks after it. Without price data six blanks
            // are written.
            const QString waehrung = kopf->Preisangaben ? kopf->Preisangaben->Waehrung : QString();
            ok = BIBModul01::DB_WriteByte(d.plv.kanal, kLVKopfSatz, kLVSatzLaenge, D::kWaehrungPos, 6,
                                          QVariant(waehrung.leftJustified(6, u' ', true)));
            if (!ok) D::FehlerMelden(strONLBFile, LVDatei(projekt.gProjekt, QStringLiteral(".PLV")));
        }
        if (ok && xplv) {
            // The pointer is assigned, so both headers share one price data object from here on.
            if (kopf->Preisangaben && xplv->Header) xplv->Header->Preisangaben = kopf->Preisangaben;
            // Reached only with a loaded phase, which also means that xplvObj is not null.
            status = xplvObj->XPlvSave(*xplv);
            if (!status.ok()) {
                // The prices and the currency are already in the bill at this point; the failure
                // is reported and returned, but they are not taken back.
                ok = false;
                D::FehlerMelden(strONLBFile,
                                QStringLiteral("%1 - %2").arg(status.nummer).arg(status.beschreibung));
            }
        }
        if (xplvObj) (void)xplvObj->XPlvClose();
        // Set while the block is still open, because leaving it starts the protocol question.
        fertig = ok;
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("~LBPreisImport"), D::kDetail);
    return fertig;
}

}  // namespace zk::a2063
