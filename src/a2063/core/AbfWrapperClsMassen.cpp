// The billing quantity calculation of the wrapper: the phase filled from
// the bill of quantities, the billing data of the selection the ".PLV"
// header holds, the check of the fill's findings, the surcharges of record
// 8, and the quantities computed through the library (in this process or
// through a second exchange object), or the percentage proof.
#include <cmath>

#include "a2063/core/AbfWrapperCls.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/Massenberechnung.h"
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramModes.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace AbfWrapperMassenDetail {

const QString kModul = QStringLiteral("AbfWrapperCls");
constexpr qint16 kZeilenBreite = GLTyp::PAFZuschlagZeile::kSize;

// The billing selection of record 5.
AbrechnungsAuswahl Auswahl(const GLTyp::LVAbrechnungsSatz& s5) {
    AbrechnungsAuswahl a;
    a.VonLZ = s5.VonLZ;
    a.BisLZ = s5.BisLZ;
    a.vonAZ = s5.VonAZ;
    a.bisAZ = s5.BisAZ;
    a.VonBTCode = s5.VonBTCode;
    a.BisBTCode = s5.BisBTCode;
    a.PosUmfang = s5.PosUmfang;
    switch (a.PosUmfang) {
        case 0:
            a.VonPos = zk::FromAnsi(s5.PosAuswahl1);
            a.BisPos = s5.BisPos;
            break;
        case 1: a.Mark = zk::FromAnsi(s5.PosAuswahl1); break;
        case 3: a.ZANr = GLTyp::LVZusatzangebotAuswahl::fromBytes(s5.PosAuswahl1).ZANr; break;
        default: break;
    }
    a.VonAMBlatt = s5.VonAMBlatt;
    a.BisAMBlatt = s5.BisAMBlatt;
    a.VonFa = s5.VonFa;
    a.BisFa = s5.BisFa;
    a.VonPa = s5.VonPa;
    a.BisPa = s5.BisPa;
    a.VonVo = s5.VonVo;
    a.BisVo = s5.BisVo;
    a.VonTa = s5.VonTa;
    a.BisTa = s5.BisTa;
    return a;
}

// Whether the findings fail the run: an internal error, an internal
// warning in the maker-internal mode without a running invoice print, an
// XSD error.
bool Fehlgeschlagen(const AbfComValidationResults& r, bool rechnungsdruck) {
    const bool warnungZaehlt = programModes().gInternModus && !rechnungsdruck;
    for (const auto& m : r.Meldungen)
        if (m && (m->Schwere == 0 || (m->Schwere == 1 && warnungZaehlt))) return true;
    for (const auto& m : r.XsdMeldungen)
        if (m && m->Schwere == 0) return true;
    return false;
}

QString ExText(qint32 code) {
    switch (code) {
        case 1: return QStringLiteral("Prozess 'Welvo.Bau.Abf.Com' bereits aktiv.");
        case 2: return QStringLiteral("Prozess 'Welvo.Bau.Abf.Com' konnte nicht gestartet werden.");
        case 3: return QStringLiteral("Kommunikation per WCF mit 'Welvo.Bau.Abf.Com' nicht möglich.");
        case 4: return QStringLiteral("Fehler beim Serialisieren der Phase.");
        default: return QStringLiteral("rp = ") + QString::number(code);
    }
}

}  // namespace AbfWrapperMassenDetail

bool AbfWrapperCls::ARMassenRechen(qint16& MengenBasis, qint16& LVKan, qint16& PAFKan, qint32& PAFInd,
                                   qint32& AmblZeilenArt, qint16& UsePreisGleitung, qint32& amblUmfang,
                                   qint16& PP2ProzNachweis, qint16& UseBigData, qint16& RechnungsdruckAktiv) {
    namespace D = AbfWrapperMassenDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("ARMassenRechen"), 4);
    const auto fehler = [&](const AbfComStatus& s) {
        GlobalErrorMessage(s, "ARMassenRechen");
        return true;
    };
    FillPhase(MengenBasis, QString(), 0, 0, PP2ProzNachweis < 1 ? 1 : 0, -1, 1);
    // A phase that could not be filled is a failed run, never "not failed".
    if (!phase_ || !phase_->Header || !abfCom_) {
        BIBModul01::Trace(D::kModul, QStringLiteral("ARMassenRechen: keine Phase"), 1);
        BIBModul01::Trace(D::kModul, QStringLiteral("~ARMassenRechen"), 4);
        return true;
    }
    QByteArray b5(kLVSatzLaenge, '\0'), b8(kLVSatzLaenge, '\0');
    if (!zk::storage::GetRecord(LVKan, GLTyp::LVAbrechnungsSatz::kSatzNr, b5).ok() ||
        !zk::storage::GetRecord(LVKan, GLTyp::LVRechnungsSatz::kSatzNr, b8).ok())
        return fehler(AbfComStatus::fehler(kFehlerNichtGeoeffnet, QStringLiteral(".PLV")));
    const GLTyp::LVAbrechnungsSatz s5 = GLTyp::LVAbrechnungsSatz::fromBytes(b5);
    const GLTyp::LVRechnungsSatz s8 = GLTyp::LVRechnungsSatz::fromBytes(b8);
    FillPhaseFromARArgs a;
    a.ProjektPfad = currentProject().gProjekt;
    a.auswahl = D::Auswahl(s5);
    const QString legende = printSettings().gLegende;
    if (legende == u"Leg_Ambl03" || legende == u"Leg_Ambl03Q") {
        a.auswahl.PosUmfang = 0;
        a.auswahl.VonPos = QString(14, u' ');
        a.auswahl.BisPos = QString(14, QChar(0xFF));
        a.auswahl.Mark.clear();
        a.auswahl.ZANr = 0;
    }
    a.AbfComAufmassblattZeilenArt = AmblZeilenArt;
    a.VarAufloesen = s5.VarAufloesen != 0;
    a.UseBigData = UseBigData != 0;

    bool pafOffen = true;
    BIBModul01::DB_Close(PAFKan, pafOffen);
    std::shared_ptr<AbfComValidationResults> befund;
    FillFehler ff;
    const bool gefuellt = abfCom_->FillPhaseFromAR(a, *phase_, befund, &ff);
    QStringList leer;
    QList<qint32> keine;
    qint16 n0 = 0;
    bool warOffen = false;
    const bool wiederOffen =
        BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen,
                                  currentProject().gProjekt + QStringLiteral(".PAF"), D::kZeilenBreite,
                                  QString(), QString(), PAFKan, PAFInd, leer, keine, n0, &warOffen)
            .ok;
    if (!gefuellt) return fehler(AbfComStatus::fehler(ff.nummer, ff.beschreibung));
    if (!wiederOffen) return fehler(AbfComStatus::fehler(kFehlerNichtGeoeffnet, QStringLiteral(".PAF")));

    if (befund && D::Fehlgeschlagen(*befund, RechnungsdruckAktiv != 0)) {
        if (laufenderDruckBeenden) laufenderDruckBeenden();
        ABFComCls anzeige(fabrik_, schritte_);
        qint32 e1 = 0, w1 = 0, e2 = 0, w2 = 0;
        anzeige.PresentValidationResults(befund, phase_, 1, e1, w1, e2, w2);
        BIBModul01::Trace(D::kModul, QStringLiteral("~ARMassenRechen"), 4);
        return true;
    }

    // The surcharges of record 8: chain "V" of the ".PAF".
    if (!phase_->Header->Zuschlaege) phase_->Header->Zuschlaege = std::make_shared<AbfComZuschlaege>();
    AbfComZuschlaege& zuschlaege = *phase_->Header->Zuschlaege;
    const qint32 kopf = s8.PtrZuschlaege;
    if (kopf > 0) {
        QStringList zeilen(10002);
        QList<qint32> bloecke(10003, 0);
        bloecke[1] = kopf;
        qint16 anzahl = 0;
        if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(
                BIBModul01::FolgedatenModus::Lesen, QString(), D::kZeilenBreite, QStringLiteral("V"),
                QString(8, u' '), PAFKan, PAFInd, zeilen, bloecke, anzahl)))
            return fehler(AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("V")));
        for (qint32 i = 1; i <= anzahl; ++i) {
            const GLTyp::PAFZuschlagZeile b = GLTyp::PAFZuschlagZeile::fromBytes(zk::ToAnsi(zeilen[i]));
            const double wert = b.Wert;
            if (std::abs(wert) <= 0.0001) continue;
            auto z = std::make_shared<AbfComZuschlag>();
            z->Nr = i;
            z->Name = b.Name;
            while (!z->Name.isEmpty() && z->Name.back().isSpace()) z->Name.chop(1);
            z->Wert = wert;
            if (b.Art == u"B")
                z->IstBetrag = true;
            else if (b.Art == u"%")
                z->IstBetrag = false;
            zuschlaege.Liste.Add(z);
        }
    }
    zuschlaege.Wert = s8.ZuschlagWert;

    if (PP2ProzNachweis >= 1) {
        // The percentage proof adds nothing in this program's library.
        BIBModul01::Trace(D::kModul, QStringLiteral("~ARMassenRechen"), 4);
        return false;
    }
    const AbfComList<AbfComLZ>* perioden =
        a.auswahl.VonLZ != 0 || a.auswahl.BisLZ != 9999 ? &phase_->Header->LZListe : nullptr;
    bool fehlgeschlagen = false;
    if (UseBigData == 0) {
        MassenRechnen(*phase_, perioden);
    } else {
        AbfComStatus s;
        std::unique_ptr<AbfComObj> ex = fabrik_(s);
        if (!ex) return fehler(s);
        const AbfComExErgebnis r =
            ex->ARMassenRechnen(*phase_, perioden, AmblZeilenArt, UsePreisGleitung, amblUmfang);
        ex.reset();
        if (r.Status == 0) {
            BIBModul01::Trace(D::kModul, QStringLiteral("AbfComExObj.ARExport erfolgreich beendet"), 4);
            if (r.Phase) phase_ = r.Phase;
        } else {
            const QString text = D::ExText(r.Status);
            BIBModul01::Trace2(D::kModul, QStringLiteral("RP = {1} - {2}"), r.Status, text, 2);
            zk::MsgBox(text, MsgStyle::vbExclamation, QStringLiteral("Fehler beim Rechnen der Massen"));
            fehlgeschlagen = true;
        }
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("~ARMassenRechen"), 4);
    return fehlgeschlagen;
}

}  // namespace zk::a2063
