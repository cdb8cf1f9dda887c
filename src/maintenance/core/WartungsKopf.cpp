// One maintenance invoice of the loaded customer.
#include "maintenance/core/WartungsKopf.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include <QVariant>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/diag/ErrorReport.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/RechnungsNummer.h"
#include "documents/core/UidNummer.h"
#include "documents/core/VerrechnungsJournal.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizPartnerCode.h"
#include "maintenance/core/WartungsDaten.h"
#include "maintenance/core/WartungsJournal.h"
#include "maintenance/core/WartungsRechnen.h"
#include "maintenance/core/WartungsTexte.h"

namespace WartungsKopfDetail {

// The messages of an insertion in a run over all customers: not shown, the
// run's list names the customer instead.
class Gesammelt : public zk::NoUserInteraction {
public:
    int messageBox(const zk::MessageRequest& r) override {
        BIBModul01::Trace1(QStringLiteral("WartungsKopf"), QStringLiteral("{1}"), r.text, 2);
        return zk::NoUserInteraction::messageBox(r);
    }
};

// The address store positioned on `match`; false when it is not there.
bool Suchen(ADRV3Cls& adr, const QString& match) {
    QString m = match;
    qint32 n = adr.SucheADR(m);
    if (n <= 0) return false;
    adr.GetADR(n);
    return zk::QPTrim(adr.Nr()) == zk::QPTrim(match);
}

// The customer's address as `liz` loaded it with the customer, when that
// is the customer's own; nullptr when it has to be searched.
ADRV3Cls* Geladen(const Liz2004Cls& liz, const QString& match) {
    ADRV3Cls* a = liz.adresse();
    return a && !match.isEmpty() && zk::QPTrim(a->Nr()) == match ? a : nullptr;
}

void RFelder(GLTyp::RechnungKopf& k, const ADRV3Cls& a) {
    k.KdNr = a.Nr();
    modZk4_01::SetReUID(k, a.UIDNr());
    k.RAdr1 = a.Nam1();
    k.RAdr2 = a.Nam2();
    k.RAdr3 = QString();
    k.RAdr4 = a.Nam3();
    k.RStr = a.Str();
    k.RPlz = a.PLZ();
    k.ROrt1 = a.Ort();
    k.ROrt2 = QString();
    k.RLndCode = a.LndKen();
}

void LFelder(GLTyp::RechnungKopf& k, const ADRV3Cls& a) {
    k.LKdNr = a.Nr();
    k.lADR1 = a.Nam1();
    k.lADR2 = a.Nam2();
    k.lADR3 = QString();
    k.LStr = a.Str();
    k.LPlz = a.PLZ();
    k.LOrt1 = a.Ort();
    if (!zk::QPBlank(a.MtgNr())) k.LOrt2 = QStringLiteral("Mitglied Nr: ") + zk::QPTrim(a.MtgNr());
    k.LLndCode = a.LndKen();
}

// Restores the billing marks of the record class unless the invoice was written.
class MarkenSichern {
public:
    explicit MarkenSichern(Liz2004Cls& liz) : liz_(liz) {
        for (int i = 1; i <= Liz2004Cls::MaxFolgeZ(); ++i) vorher_ << liz.WVerBis(i);
    }
    ~MarkenSichern() {
        if (!behalten)
            for (int i = 1; i <= Liz2004Cls::MaxFolgeZ(); ++i) liz_.WVerBis(i, vorher_.at(i - 1));
    }
    bool behalten = false;
    qint32 vorher(int i) const { return vorher_.at(i - 1); }

private:
    Liz2004Cls& liz_;
    QList<qint32> vorher_;
};

// Holds the customer's lock for the call unless the caller held it already.
class Sperre {
public:
    explicit Sperre(Liz2004Cls& liz) : liz_(liz) {
        const QString usr = zk::QPTrim(zk::programIdentity().glUsr);
        eigene_ = !usr.isEmpty() && zk::QPTrim(liz.TableLock()) == usr;
        gehalten_ = eigene_ || liz.TableLock(usr);
    }
    ~Sperre() {
        if (selbstGesetzt() && !zk::QPTrim(liz_.TableLock()).isEmpty()) (void)liz_.TableLock(QString());
    }
    bool gehalten() const { return gehalten_; }
    // Set by this call: freed by the write of the billing marks, or else at the end.
    bool selbstGesetzt() const { return gehalten_ && !eigene_; }

private:
    Liz2004Cls& liz_;
    bool eigene_ = false, gehalten_ = false;
};

// Closes the address store the call opened itself.
struct Schliessen {
    std::unique_ptr<ADRV3Cls>& adr;
    ~Schliessen() {
        if (adr) adr->CloseADR();
    }
};

}  // namespace WartungsKopfDetail

namespace Wartung {

GLTyp::RechnungKopf RechnungsVorlage() {
    GLTyp::RechnungKopf kopf;
    GLTyp::AnbotKopf a;
    GLTyp::BestellungKopf b;
    GLTyp::LieferscheinKopf l;
    GLTyp::TerminKopf t;
    GLTyp::AuftragKopf o;
    modZk4_01::KopfDefaultsSetzen(2, a, kopf, b, l, t, o, QString());
    return kopf;
}

std::optional<QList<QVariant>> DruckOptionenVorlage(qint16 z5fKanal, qint32& z5fHoechster) {
    QList<QVariant> opt(modZk4_01::kDruckOptAnzahl + 1);
    qint32 start = 0;
    if (!modZk4_01::DruckOptionenLesenSchreiben(1, start, z5fKanal, z5fHoechster, opt)) return std::nullopt;
    return opt;
}

QStringList DatenPruefen(const Liz2004Cls& liz) {
    QStringList fehler;
    for (int i = 1; i <= liz.BelegteZeilen(); ++i) {  // a blank line has nothing to check
        if (zk::QPBlank(liz.ModulNr(i)) || zk::QPBlank(liz.WartTyp(i))) continue;
        const QString typ = zk::QPTrim(liz.LizTyp(i));
        if (!(typ.isEmpty() || typ == QLatin1String("F") || typ == QLatin1String("T"))) continue;
        if (!(liz.Mg(i) > 0)) fehler << QStringLiteral("Es müssen Mengen angegeben sein!");
        if (!zk::QPBlank(liz.Gleitung(i))) {
            if (std::abs(liz.WBetrag(i)) < 1)
                fehler << QStringLiteral("Bei Gleitung ist ein WBetrag zwingend erforderlich!");
            if (std::abs(liz.Preisbasis(i)) < 1)
                fehler << QStringLiteral("Bei Gleitung ist eine Preisbasis zwingend erforderlich!");
        }
    }
    return fehler;
}

KopfErgebnis GenerateInvoiceHeader(Liz2004Cls& liz, WartungsGleitung& gleitung, const WartungsDaten& daten,
                                   const KopfAuftrag& auftrag, qint16 z5rKanal, qint16 z5fKanal,
                                   qint32& z5fHoechster) {
    namespace D = WartungsKopfDetail;
    const QString match = zk::QPTrim(liz.Match());
    if (!liz.BekommtWartung(auftrag.vonText, auftrag.bisText)) return {KopfStand::NichtFaellig, {}, {}};
    // The invoice is made from the customer as it stands under its lock: a save or a billing
    // another desk made since the customer was read is what counts, and is never written over.
    const D::Sperre sperre(liz);
    if (!sperre.gehalten()) {
        return {KopfStand::Gesperrt, {}, match};
    }
    if (sperre.selbstGesetzt()) {
        if (!liz.NachSperreLesen()) {
            BIBModul01::TraceWrite(QStringLiteral("WartungsKopf"),
                                   QStringLiteral("customer %1 not found again under its lock").arg(match));
            return {KopfStand::Fehler, {}, {}};
        }
        if (!liz.BekommtWartung(auftrag.vonText, auftrag.bisText)) return {KopfStand::NichtFaellig, {}, {}};
    }
    const QStringList fehler = DatenPruefen(liz);
    if (!fehler.isEmpty()) {
        for (const QString& f : fehler) {
            if (auftrag.fehlerliste)
                *auftrag.fehlerliste << match + QStringLiteral(": ") + f;
            else if (f.startsWith(QLatin1String("Es müssen")))
                zk::MsgBox(f, zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbCritical, QStringLiteral("ACHTUNG"));
            else
                zk::MsgBox(f, zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbCritical);
        }
        return {KopfStand::Datenfehler, {}, {}};
    }
    const QString nummer = auftrag.nummer.trimmed();
    if (nummer.isEmpty()) return {KopfStand::KeineNummer, {}, {}};

    // On the heap: the store is large, and most calls are given the run's.
    std::unique_ptr<ADRV3Cls> eigene;
    if (!auftrag.adressen) {
        eigene = std::make_unique<ADRV3Cls>();
        if (!eigene->OpenADR(102)) return {KopfStand::Fehler, {}, {}};
    }
    const D::Schliessen schliessen{eigene};
    ADRV3Cls& adr = auftrag.adressen ? *auftrag.adressen : *eigene;
    const QString rechnAdr = zk::QPTrim(liz.AdrRechnAdr());
    GLTyp::RechnungKopf kopf = auftrag.vorlage ? *auftrag.vorlage : RechnungsVorlage();
    kopf.Nr = nummer;
    kopf.LKdNr = liz.Match();
    PositionenAuftrag pos = auftrag.positionen;
    if (!rechnAdr.isEmpty()) {
        if (!D::Suchen(adr, rechnAdr)) {
            return {KopfStand::AdresseFehlt,
                    {},
                    match + QStringLiteral(": Die Rechnungsadresse ") + rechnAdr +
                        QStringLiteral(" fehlt im Adressbestand.")};
        }
        pos.rechnungsMatch = rechnAdr;
        D::RFelder(kopf, adr);
    }
    ADRV3Cls* geladen = auftrag.kundeGeradeGelesen ? D::Geladen(liz, match) : nullptr;
    if (!geladen && !D::Suchen(adr, match)) {
        return {KopfStand::AdresseFehlt,
                {},
                match + QStringLiteral(": Die Adresse des Kunden fehlt im Adressbestand.")};
    }
    ADRV3Cls& kunde = geladen ? *geladen : adr;
    if (rechnAdr.isEmpty()) {
        pos.rechnungsMatch = match;
        D::RFelder(kopf, kunde);
    } else {
        D::LFelder(kopf, kunde);
    }
    kopf.Dat = BIBModul01::DateToNum(auftrag.datum);
    kopf.KstNr = zk::QPTrim(kunde.KoStNrWart());
    QString partner = modZk4_01::GetPartnerCode(kunde, daten.partnerBranchen(), daten.partnerStandard());
    if (const auto ueber = daten.partnercode(kopf.KstNr)) partner = *ueber;
    kopf.Feld854 = partner.leftJustified(6, u' ', true);  // the sales-partner code
    const QString plz = rechnAdr.isEmpty() ? kopf.RPlz : kopf.LPlz;
    if (IsForeignVatId(kopf.UIDNr + kopf.UIDNr2) && !plz.startsWith(u'A')) kopf.Mwst = 0;
    pos.uid = kunde.UIDNr();
    QList<QVariant> opt;
    D::MarkenSichern marken(liz);

    // The chains first: texts, positions, print options.
    WartungsTexte texte(z5fKanal, z5fHoechster);
    const auto f = texte.WriteHeaderText(auftrag.fuer);
    const auto l = f ? texte.WritePeriodText(auftrag.vonText, auftrag.bisText) : std::nullopt;
    if (!f || !l) {
        return {KopfStand::Fehler, {}, {}};
    }
    kopf.PtrTxF = *f;
    kopf.PtrTxL = *l;
    const PositionenErgebnis p =
        GenerateInvoiceLines(liz, gleitung, daten, pos, nummer, z5fKanal, z5fHoechster);
    if (!p.ok || p.kette == 0) {
        return {KopfStand::Fehler, {}, {}};
    }
    kopf.PtrPos = p.kette;
    kopf.BauVorh = p.preisNull ? QStringLiteral("WPRUEF") : daten.buchungscode(kopf.KstNr);
    qint32 start = 0;
    if (auftrag.druckOptionen) {
        opt = *auftrag.druckOptionen;
    } else if (const auto o = DruckOptionenVorlage(z5fKanal, z5fHoechster)) {
        opt = *o;
    } else {
        return {KopfStand::Fehler, {}, {}};
    }
    opt[5] = qint16(0);
    opt[30] = qint16(0);
    opt[18] = kunde.s1t();
    opt[19] = kunde.s1p();
    opt[20] = kunde.s2t();
    opt[21] = kunde.s2p();
    opt[22] = kunde.s3t();
    opt[23] = kunde.s3p();
    start = 0;
    if (!modZk4_01::DruckOptionenLesenSchreiben(2, start, z5fKanal, z5fHoechster, opt, false))
        return {KopfStand::Fehler, {}, {}};
    kopf.PtrDrOpt = start;

    // The marks in the journal, then the header in one locked step.
    if (auftrag.journal && auftrag.positionen.markieren) {
        WartungsMarken m{match, {}};
        for (int i = 1; i <= Liz2004Cls::MaxFolgeZ(); ++i)
            if (liz.WVerBis(i) != marken.vorher(i))
                m.zeilen << WartungsMarke{i, liz.ModulNr(i), marken.vorher(i), liz.WVerBis(i)};
        if (!m.zeilen.isEmpty() &&
            !auftrag.journal->Vormerken({auftrag.rechnungsDatei, nummer, kopf.PtrPos, MarkenBytes(m)}))
            return {KopfStand::Fehler, {}, {}};
    }
    // Over all customers the number was the file's next one a moment ago: a
    // refusal means another desk took it, which the run's list says for the customer.
    D::Gesammelt gesammelt;
    zk::Interaction& fragen =
        auftrag.fehlerliste ? static_cast<zk::Interaction&>(gesammelt) : zk::Interaction::current();
    const modZk4_01::RechnungsEinfuegung ein =
        modZk4_01::RechnungEinfuegen(z5rKanal, nummer, kopf.toBytes(), fragen, auftrag.ersteNummer);
    if (ein.stand == modZk4_01::RechnungsNummerStand::Fehler) return {KopfStand::Fehler, {}, {}};
    if (!ein.eingefuegt())
        return auftrag.fehlerliste ? KopfErgebnis{KopfStand::Abgelehnt, nummer, match}
                                   : KopfErgebnis{KopfStand::Abgelehnt, {}, {}};
    BIBModul01::LogEvent(902, QStringLiteral("RechnungGenerieren"),
                         ein.nummer + QStringLiteral(" | ") + QString::number(ein.satzNr));
    // Where the customer was read under its lock: the write finds it there
    // without searching its key.
    qint32 satz = liz.CurSaNr();
    if (!(sperre.selbstGesetzt() ? liz.PutLizenzFreigeben(satz) : liz.PutLizenz(satz))) {
        BIBModul01::TraceWrite(
            QStringLiteral("WartungsKopf"),
            QStringLiteral("billing marks of %1 not written after invoice %2").arg(match, ein.nummer));
        return {KopfStand::MarkenFehler, ein.nummer, match, ein.satzNr};
    }
    marken.behalten = true;
    return {KopfStand::Geschrieben, ein.nummer, {}, ein.satzNr};
}

}  // namespace Wartung
