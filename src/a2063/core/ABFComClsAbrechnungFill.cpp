// The billing phase fill: the additional-position check over the bill of
// quantities, the service periods and AZ entries of the project's search
// tables, its measurement sheets and the invoice key data of the ".PLV".
// A failure on the way ends the fill as failed, with its cause; what was
// filled up to then is of no use to the caller.
#include <QDate>
#include <QFile>

#include "a2063/core/A2063Version.h"
#include "a2063/core/ABFComCls.h"
#include "a2063/core/LVFillLauf.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Progress.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/core/SuchTabListe.h"

namespace zk::a2063 {

namespace AbrechnungFillDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr qint32 kErsterPositionsSatz = GLTyp::kLVErsterPositionsSatz;

// The records of one group of the project's search tables, read in order.
// A missing ".PST" is an empty group.
template <class F>
void GruppeLesen(const QString& projekt, const QString& art, F&& jeder) {
    QString pfad = projekt + QStringLiteral(".PST");
    if (!QFile::exists(pfad)) return;
    FillKanal pst;
    qint32 letzter = 0;
    if (!BIBModul01::DB_Open(pfad, 102, pst.kanal, letzter, pst.warOffen) || pst.kanal < 1)
        throw FillFehler{kFehlerNichtGeoeffnet, pfad, QStringLiteral("DB_Open")};
    // von and bis are record numbers with both ends included. Zero or less in either counts as an
    // empty group, just like a missing file: jeder is not called and nothing is thrown.
    qint32 von = 0, bis = 0;
    BIBModul01::SuchTabBereich(art, pst.kanal, letzter, von, bis);
    if (von <= 0 || bis <= 0) return;
    for (qint32 r = von; r <= bis; ++r) {
        GLTyp::PSTSatz e;
        if (!SuchTabDatei::Lesen(pst.kanal, r, e))
            throw FillFehler{kFehlerAllgemein, pfad, QStringLiteral("Satz %1").arg(r)};
        // What jeder throws passes straight through and ends the reading, so a bad entry found by
        // a caller's lambda stops the whole group.
        jeder(e);
    }
}

// The service-period number of an entry as an Integer; a number that is no
// whole number in the Integer range is a failure of the fill.
qint16 PeriodenNummer(const QString& nr) {
    bool ok = false;
    // Parsed as an int first and narrowed afterwards. " 12 " gives 12; "40000" parses but lies
    // above 32767 and throws; an empty or lettered number already fails in toInt and throws as
    // well. Without the range test the final cast would turn 40000 into -25536.
    const int n = nr.trimmed().toInt(&ok);
    if (!ok || n < -32768 || n > 32767)
        throw FillFehler{13, QStringLiteral("Typen unverträglich: '%1'").arg(nr.trimmed()),
                         QStringLiteral("AddLZList")};
    return qint16(n);
}

}  // namespace AbrechnungFillDetail

std::shared_ptr<AbfComValidationResults> ABFComCls::CheckZPosInLB() {
    using namespace AbrechnungFillDetail;
    BIBModul01::Trace(kModul, QStringLiteral("CheckZPosInLB"), 4);
    // The result object is made once and kept in the member, so findings already in it stay.
    // FillPhaseFromAR gets the same object back and adds its own findings to it.
    if (!AbfComValidationResults_) AbfComValidationResults_ = std::make_shared<AbfComValidationResults>();
    QString pfad = currentProject().gProjekt + QStringLiteral(".PLV");
    FillKanal plv;
    qint32 letzter = 0;
    if (!BIBModul01::DB_Open(pfad, 102, plv.kanal, letzter, plv.warOffen) || plv.kanal < 1)
        throw FillFehler{kFehlerNichtGeoeffnet, pfad, QStringLiteral("CheckZPosInLB")};
    Progress::current().StatusBar_Handler(StatusAction::StartProgress, kErsterPositionsSatz, letzter,
                                          Txt(49280));
    for (qint32 r = kErsterPositionsSatz; r <= letzter; ++r) {
        if (r % 10 == 0) Progress::current().StatusBar_Handler(StatusAction::Step, r, 0, QString());
        QByteArray puffer(GLTyp::LVPosSatz::kSize, '\0');
        // The record is read before the test for a check, so an unreadable record fails the fill
        // even when zusatzPositionsPruefung is not set.
        if (!zk::storage::GetRecord(plv.kanal, r, puffer))
            throw FillFehler{kFehlerAllgemein, pfad, QStringLiteral("Satz %1").arg(r)};
        if (!zusatzPositionsPruefung) continue;
        // get() gives a null pointer while no exchange phase is held, so the check has to cope
        // with that. A null answer from it means there is nothing to report.
        if (auto m = zusatzPositionsPruefung(AbfComPhase_XPLV.get(), GLTyp::LVPosSatz::fromBytes(puffer)))
            AbfComValidationResults_->Meldungen.Add(m);
    }
    Progress::current().StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString());
    BIBModul01::Trace(kModul, QStringLiteral("~CheckZPosInLB"), 4);
    return AbfComValidationResults_;
}

bool ABFComCls::FillPhaseFromAR(FillPhaseFromARArgs& a, AbfComPhase& phase,
                                std::shared_ptr<AbfComValidationResults>& ergebnis, FillFehler* fehler) {
    using namespace AbrechnungFillDetail;
    BIBModul01::Trace(kModul, QStringLiteral("FillPhaseFromAR"), 4);
    try {
        if (!phase.Header)
            throw FillFehler{kFehlerArgument, QStringLiteral("Header"), QStringLiteral("Phase")};
        AbfComHeader& kopf = *phase.Header;
        // w refers to the caller's own selection, so a bound changed by the calls below is changed
        // for the caller too. They have to run before the period filter and GetAmbls, which both
        // work with these bounds.
        AbrechnungsAuswahl& w = a.auswahl;
        BIBModul01::Trace(kModul, QStringLiteral("VonBis"), 4);
        BIBModul01::BisWertVorbelegen(w.VonPos, w.BisPos);
        BIBModul01::BisWertVorbelegen(w.VonLZ, w.BisLZ);
        BIBModul01::BisWertVorbelegen(w.vonAZ, w.bisAZ);
        BIBModul01::BisWertVorbelegen(w.VonBTCode, w.BisBTCode);
        BIBModul01::BisWertVorbelegen(w.VonAMBlatt, w.BisAMBlatt);
        BIBModul01::BisWertVorbelegen(w.VonFa, w.BisFa);
        BIBModul01::BisWertVorbelegen(w.VonPa, w.BisPa);
        BIBModul01::BisWertVorbelegen(w.VonVo, w.BisVo);
        BIBModul01::BisWertVorbelegen(w.VonTa, w.BisTa);

        BIBModul01::Trace(kModul, QStringLiteral("CheckZPosInLB"), 4);
        // ergebnis must be set before the steps below, which dereference it. If this call throws,
        // the caller's pointer keeps its former value.
        ergebnis = CheckZPosInLB();

        BIBModul01::Trace(kModul, QStringLiteral("AddLZList"), 4);
        bool lzFehler = false;
        // Year and month of the entry before, empty until the first one has been handled.
        QString vorher;
        AbfComList<AbfComLZ> abrechnung;
        GruppeLesen(a.ProjektPfad, QStringLiteral("L"), [&](const GLTyp::PSTSatz& e) {
            // Cut or padded to exactly six characters, four for the year and two for the month.
            // The fixed width is what allows the tests below to compare as text.
            const QString jm = SuchTabDatei::DatumText(e).leftJustified(6, u' ', true);
            // Periods must rise strictly: 202403 after 202403 is as wrong as 202402 after it. The
            // first entry has nothing to be compared with.
            bool falsch = !vorher.isEmpty() && vorher >= jm;
            if (!falsch) {
                const QString jahr = jm.left(4), monat = jm.right(2);
                // Years 2000 to 2050 and months 01 to 12 pass. 202413 fails on its month, and a
                // blank date fails because blanks sort before "2000".
                falsch = jahr < u"2000" || jahr > u"2050" || monat < u"01" || monat > u"12";
            }
            if (falsch) {
                BIBModul01::Trace1(kModul, QStringLiteral("AddLZList_SetError bei {1}"), e.Nr, 4);
                ergebnis->add(ergebnis->Meldungen, 0,
                              AppHelper::FillPlaceholders(Txt(49190), {e.Nr.trimmed()}),
                              QStringLiteral("leistungszeitraum"));
                // A wrong period is a finding, not a failure: the remaining entries are still read
                // and the function can still return true. The flag later keeps the sheets and
                // invoice data from being filled.
                lzFehler = true;
            } else {
                auto lz = std::make_shared<AbfComLZ>();
                lz->JahrMonat = jm.trimmed();
                lz->Nummer = e.Nr.leftJustified(10, u' ', true);
                const qint16 n = PeriodenNummer(e.Nr);
                // Both bounds belong to the selection. A period outside them is missing from the
                // billing list but still enters LZListe below.
                if (n >= w.VonLZ && n <= w.BisLZ) abrechnung.Add(lz);
                kopf.LZListe.Add(lz);
            }
            // Set for wrong entries too. With 202405, 202403, 202404 the second is reported, and
            // the third passes because it is compared with 202403.
            vorher = jm;
        });
        kopf.LZListeAbrechnung = abrechnung;

        BIBModul01::Trace(kModul, QStringLiteral("AddAZList"), 4);
        AbfComList<AbfComAZ> azListe;
        GruppeLesen(a.ProjektPfad, QStringLiteral("A"), [&](const GLTyp::PSTSatz& e) {
            auto az = azListe.Add();
            az->Bezeichnung = e.Bez.trimmed();
            az->Nummer() = e.Nr.trimmed();
            az->Kennzeichen = zk::GetBit(e.Flags, 1);
        });
        // Handed over only after the group was read to its end, so a failed read leaves the
        // header's former list in place.
        kopf.AZListe = azListe;

        if (!lzFehler) {
            BIBModul01::Trace(kModul, QStringLiteral("GetAmbls"), 4);
            AbfComList<AbfComAufmassblatt> blaetter;
            // False from GetAmbls is no failure of the fill: the sheets are emptied and the
            // invoice data is still read.
            if (GetAmbls(a.ProjektPfad, w, a.VarAufloesen, *ergebnis, blaetter))
                phase.Aufmassblaetter = blaetter;
            else
                phase.Aufmassblaetter.Clear();

            BIBModul01::Trace(kModul, QStringLiteral("Rechnungseckdaten"), 4);
            QString plvPfad = a.ProjektPfad + QStringLiteral(".PLV");
            FillKanal plv;
            qint32 letzter = 0;
            if (!BIBModul01::DB_Open(plvPfad, 102, plv.kanal, letzter, plv.warOffen) || plv.kanal < 1)
                throw FillFehler{kFehlerNichtGeoeffnet, plvPfad, QStringLiteral("Rechnungseckdaten")};
            bool ok = true;
            kopf.ReKennung = LVFeldLesen<GLTyp::LVRechnungsSatz>(plv.kanal, "ReKennung", &ok).toString();
            if (!ok) throw FillFehler{kFehlerAllgemein, plvPfad, QStringLiteral("Satz 8")};
            if (!SetPhaseA2063Version(plv.kanal, phase))
                throw FillFehler{kFehlerAllgemein, plvPfad, QStringLiteral("Satz 17")};
            if (kopf.ReKennzahl == 0) kopf.ReKennzahl = 1;
            // The pattern takes days and months with or without a leading zero, so "1.3.2024"
            // stays. "31.2.2024" is no calendar date and is cleared, as is an empty or free text.
            if (!QDate::fromString(kopf.ReDatum.trimmed(), QStringLiteral("d.M.yyyy")).isValid())
                kopf.ReDatum.clear();
        }
    } catch (const FillFehler& e) {
        BIBModul01::Trace3(kModul, QStringLiteral("Fehler {1} - {2}, {3}"), e.nummer, e.beschreibung,
                           e.quelle, 1);
        // The caller may pass no fehler and then learns of the failure through the return value
        // alone.
        if (fehler) *fehler = e;
        // CheckZPosInLB may have thrown between its start and end of the progress display, so the
        // display is ended here.
        Progress::current().StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString());
        BIBModul01::Trace(kModul, QStringLiteral("~FillPhaseFromAR"), 4);
        return false;
    }
    BIBModul01::Trace(kModul, QStringLiteral("~FillPhaseFromAR"), 4);
    return true;
}

}  // namespace zk::a2063
