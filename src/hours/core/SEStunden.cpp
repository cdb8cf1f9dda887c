// The hour-report members of SECls: opening the report file with the BAS
// list, reading and writing the hour lines of a report and the BAS lines of
// an hour line, and their indexed fields.
#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/RecordFileStore.h"
#include "hours/core/SECls.h"

namespace zk::hours {

namespace SEStundenDetail {

const QString kModul = QStringLiteral("SECls");
constexpr qint16 kBasListeBreite = 117;
constexpr int kSchluessel = 6;

QString Feld(const QString& wert, int breite) { return wert.leftJustified(breite, QLatin1Char(' '), true); }

// The lines of a chain the read filled: those up to the first entry without a block.
qint16 GeleseneZeilen(const QList<qint32>& bloecke, qint16 anzahl) {
    qint16 n = 0;
    while (n < anzahl && n + 1 < bloecke.size() && bloecke.at(n + 1) > 1) ++n;
    return n;
}

// Reads a chain of `art` from `kopf` on `kanal`, as many lines as it holds.
// False when the chain was refused or the file failed (the storage layer has
// said so); `zeilen` then holds the lines read until then.
bool KetteLesen(const QString& art, const QString& schluessel, qint16 kanal, qint32& hoechster, qint32 kopf,
                qint16 breite, int kapazitaet, QStringList& zeilen, QList<qint32>& bloecke, qint16& anzahl) {
    QString pfad;
    BIBModul01::DB_KanalInfo(kanal, &pfad);
    zeilen = QStringList();
    zeilen.resize(kapazitaet + 1);
    bloecke = QList<qint32>(kapazitaet + 2, 0);
    bloecke[1] = kopf;
    anzahl = 0;
    const bool ok = BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, pfad.trimmed(), breite, art,
                                              schluessel, kanal, hoechster, zeilen, bloecke, anzahl);
    if (!ok) anzahl = GeleseneZeilen(bloecke, anzahl);
    return ok;
}

QByteArray StundenZeileBytes(const StundenZeile& z) {
    QByteArray b = QByteArray(22, ' ') + QByteArray(89, '\0');
    b.replace(0, 18, ToAnsi(Feld(z.PersNr, 18)));
    b.replace(18, 4, ToAnsi(Feld(z.Partie, 4)));
    b.replace(22, 8, MKD(z.SummeHr));
    b.replace(30, 4, MKL(z.PtrBAS));
    b.replace(34, 4, MKL(z.PtrLOA));
    return b;
}

QByteArray BASZeileBytes(const BASZeile& z) {
    QByteArray b = QByteArray(4, ' ') + QByteArray(107, '\0');
    b.replace(0, 4, ToAnsi(Feld(z.BASNr, 4)));
    b.replace(4, 8, MKD(z.BASStd));
    return b;
}

// Persons read in one piece per hour line at most: a search reads a few
// records per line, one piece of this many per line costs about as much.
constexpr qint32 kPersonenJeZeile = 20;

// The person of number `nr` (cut or padded to 8 in place) in the sorted
// `personen`, as SuchePersonalSatz gives it.
void PersonAusListe(const std::vector<GLTyp::PersonalstammSatz>& personen, QString& nr, QString& betr,
                    QString& name, QString& quali, double& lo, double& mlo) {
    nr = Feld(nr, SECls::kPersonalstammKeyLen);
    const QByteArray key = storage::KeyBytes(storage::InsertionKeyText(nr), SECls::kPersonalstammKeyLen);
    const auto it = std::lower_bound(personen.begin(), personen.end(), key,
                                     [](const GLTyp::PersonalstammSatz& p, const QByteArray& k) {
                                         return storage::CompareKeys(ToAnsi(p.Nr), k) < 0;
                                     });
    if (it != personen.end() && ToAnsi(it->Nr) == key) {
        betr = it->Betr;
        name = it->Name;
        quali = it->Qual;
        lo = it->KVLo;
        mlo = it->KVMLo;
        return;
    }
    betr.clear();
    name = QStringLiteral("?");
    quali.clear();
    lo = 0.0;
    mlo = 0.0;
}

}  // namespace SEStundenDetail

bool SECls::OpenStunden() {
    QString pfad = stundenDatei_;
    BIBModul01::DB_Open(pfad, 200, pbfKanal_, pbfHoechster_, pbfWarOffen_);
    const bool personal = OpenPersonal(102);
    basNamenLaden();
    return pbfKanal_ >= 1 && personal;
}

void SECls::CloseStunden() {
    basNamen_.clear();
    basFolge_.clear();
    ClosePersonal();
    BIBModul01::DB_Close(pbfKanal_, pbfWarOffen_);
}

void SECls::basNamenLaden() {
    namespace D = SEStundenDetail;
    basNamen_.clear();
    basFolge_.clear();
    const QString projekt = currentProject().gProjekt;
    QString plv = projekt + QStringLiteral(".PLV");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(plv, 101, kanal, letzter, warOffen);
    qint32 kopf = 0;
    QByteArray kopfsatz(384, '\0');
    if (kanal > 0 && storage::GetRecord(kanal, 4, kopfsatz).ok()) kopf = CVL(kopfsatz.mid(148, 4));
    BIBModul01::DB_Close(kanal, warOffen);
    if (kopf <= 1) return;

    QString pk7 = projekt + QStringLiteral(".PK7");
    qint16 pk7Kanal = 0;
    qint32 hoechster = 0;
    BIBModul01::DB_Open(pk7, 200, pk7Kanal, hoechster, warOffen);
    if (pk7Kanal < 1) return;
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    D::KetteLesen(QStringLiteral("B"), QString(), pk7Kanal, hoechster, kopf, D::kBasListeBreite, 10000,
                  zeilen, bloecke, anzahl);
    BIBModul01::DB_Close(pk7Kanal, warOffen);
    Progress& fortschritt = Progress::current();
    for (qint16 i = 1; i <= anzahl; ++i) {
        fortschritt.StatusBar_Handler(StatusAction::Step, i, 0, QString());
        const QByteArray z = ToAnsi(zeilen.at(i));
        const qint16 nr = CVI(z.mid(0, 2));
        const QString name = QPRTrim(FromAnsi(z.mid(6, 40)));
        if (basNamen_.contains(nr)) {
            // The first entry of a number stands; a later one is left out.
            BIBModul01::Trace2(D::kModul, QStringLiteral("BAS number twice in the list: {1} ({2})"), nr, name,
                               2);
            continue;
        }
        basNamen_.insert(nr, name);
        basFolge_.push_back(nr);
    }
}

StundenErgebnis SECls::StundenDatenGetPut(qint16 Aktion, QString& Relink, qint32& Ptr, qint16& AnzStdRows) {
    namespace D = SEStundenDetail;
    Relink = D::Feld(Relink, D::kSchluessel);
    if (Aktion == 1) {
        AnzStdRows = 0;
        QStringList zeilen;
        QList<qint32> bloecke;
        qint16 n = 0;
        const bool ok = D::KetteLesen(QStringLiteral("S"), Relink, pbfKanal_, pbfHoechster_, Ptr,
                                      kZeilenBreite, kMaxStundenZeilen + 1, zeilen, bloecke, n);
        if (n > kMaxStundenZeilen) {
            BIBModul01::Trace2(D::kModul, QStringLiteral("report {1}: {2} hour lines, not read"), Relink, n,
                               2);
            MsgBox(AppHelper::FillPlaceholders(Txt(28700), {Relink.trimmed(), kMaxStundenZeilen}),
                   MsgStyle::vbCritical, Txt(780));
            return StundenErgebnis::ZuLang;
        }
        stdBloecke_ = QList<qint32>(kMaxStundenZeilen + 2, 0);
        for (qint16 i = 1; i <= n + 1 && i < bloecke.size(); ++i) stdBloecke_[i] = bloecke.at(i);
        stdBloecke_[1] = Ptr;
        if (n > 0) stdBloecke_[1] = bloecke.at(1);
        // The persons as the file holds them now: in one piece when that reads
        // less than a search per line would, else searched line by line.
        const auto personen = personenLesen(qint32(n) * D::kPersonenJeZeile);
        for (qint16 i = 1; i <= n; ++i) {
            const QByteArray b = ToAnsi(zeilen.at(i));
            StundenZeile& z = zeilen_[i];
            QString nr = QPRTrim(FromAnsi(b.left(18)));
            double lo = 0.0;
            double mlo = 0.0;
            if (personen)
                D::PersonAusListe(*personen, nr, z.Betrieb, z.PersName, z.Quali, lo, mlo);
            else
                personSuchen(nr, z.Betrieb, z.PersName, z.Quali, lo, mlo);
            z.PersNr = D::Feld(nr, 18);
            z.KVLoh = lo;
            z.KVMLoh = mlo;
            z.Partie = FromAnsi(b.mid(18, 4));
            z.SummeHr = CVD(b.mid(22, 8));
            z.PtrBAS = CVL(b.mid(30, 4));
            z.PtrLOA = CVL(b.mid(34, 4));
        }
        AnzStdRows = n;
        return ok ? StundenErgebnis::Erledigt : StundenErgebnis::Beschaedigt;
    }
    if (Aktion != 2) return StundenErgebnis::Erledigt;
    qint16 n = kMaxStundenZeilen;
    while (n > 0 && QPTrim(zeilen_[n].PersNr).isEmpty()) --n;
    QStringList zeilen;
    zeilen.reserve(n + 1);
    zeilen << QString();
    for (qint16 i = 1; i <= n; ++i) zeilen << FromAnsi(D::StundenZeileBytes(zeilen_[i]));
    QList<qint32> bloecke = stdBloecke_;
    if (bloecke.size() < n + 2) bloecke.resize(n + 2, 0);
    qint16 anzahl = n;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, stundenDatei_, kZeilenBreite,
                                   QStringLiteral("S"), Relink, pbfKanal_, pbfHoechster_, zeilen, bloecke,
                                   anzahl)) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("report {1}: hour lines not written"), Relink, 2);
        return StundenErgebnis::Fehler;
    }
    stdBloecke_ = bloecke;
    AnzStdRows = n;
    Ptr = n > 0 ? stdBloecke_.at(1) : 0;
    return StundenErgebnis::Erledigt;
}

void SECls::StundenDatenPtrDel() { stdBloecke_ = QList<qint32>(kMaxStundenZeilen + 2, 0); }

StundenErgebnis SECls::BASDatenGetPut(qint16 Aktion, QString& Relink, qint32& Ptr, qint16& AnzBASRows) {
    namespace D = SEStundenDetail;
    Relink = D::Feld(Relink, D::kSchluessel);
    if (Aktion == 1) {
        AnzBASRows = 0;
        QStringList zeilen;
        QList<qint32> bloecke;
        qint16 n = 0;
        const bool ok = D::KetteLesen(QStringLiteral("b"), Relink, pbfKanal_, pbfHoechster_, Ptr,
                                      kZeilenBreite, kMaxBASZeilen + 1, zeilen, bloecke, n);
        if (n > kMaxBASZeilen) {
            BIBModul01::Trace2(D::kModul, QStringLiteral("hour line {1}: {2} BAS lines, not read"), Relink, n,
                               2);
            MsgBox(AppHelper::FillPlaceholders(Txt(28701), {Relink.trimmed(), kMaxBASZeilen}),
                   MsgStyle::vbCritical, Txt(780));
            return StundenErgebnis::ZuLang;
        }
        basBloecke_ = QList<qint32>(kMaxBASZeilen + 2, 0);
        for (qint16 i = 1; i <= n + 1 && i < bloecke.size(); ++i) basBloecke_[i] = bloecke.at(i);
        basBloecke_[1] = n > 0 ? bloecke.at(1) : Ptr;
        for (qint16 i = 1; i <= n; ++i) {
            const QByteArray b = ToAnsi(zeilen.at(i));
            BASZeile& z = basZeilen_[i];
            z.BASNr = FromAnsi(b.left(4));
            z.BASStd = CVD(b.mid(4, 8));
            z.BASBez = D::Feld(GetBASBez(QPRTrim(z.BASNr)), 40);
        }
        AnzBASRows = n;
        return ok ? StundenErgebnis::Erledigt : StundenErgebnis::Beschaedigt;
    }
    if (Aktion != 2) return StundenErgebnis::Erledigt;
    qint16 n = kMaxBASZeilen;
    while (n > 0 && QPTrim(basZeilen_[n].BASNr).isEmpty()) --n;
    QStringList zeilen;
    zeilen << QString();
    for (qint16 i = 1; i <= n; ++i) zeilen << FromAnsi(D::BASZeileBytes(basZeilen_[i]));
    QList<qint32> bloecke = basBloecke_;
    if (bloecke.size() < n + 2) bloecke.resize(n + 2, 0);
    qint16 anzahl = n;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, stundenDatei_, kZeilenBreite,
                                   QStringLiteral("b"), Relink, pbfKanal_, pbfHoechster_, zeilen, bloecke,
                                   anzahl)) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("hour line {1}: BAS lines not written"), Relink, 2);
        return StundenErgebnis::Fehler;
    }
    basBloecke_ = bloecke;
    AnzBASRows = n;
    Ptr = n > 0 ? basBloecke_.at(1) : 0;
    return StundenErgebnis::Erledigt;
}

void SECls::BASDatenPtrDel() { basBloecke_ = QList<qint32>(kMaxBASZeilen + 2, 0); }

QString SECls::GetBASBez(const QString& nummer) const {
    if (nummer.isEmpty()) return {};
    QString text = nummer;
    const qint16 nr = static_cast<qint16>(BIBModul01::FeldKompakt(QLatin1Char('I'), text).toInt());
    return basNamen_.value(nr, QStringLiteral("?"));
}

// ---- Indexed fields ----------------------------------------------------------

const StundenZeile* SECls::zeile(qint16 i) const {
    if (i >= 1 && i <= kMaxStundenZeilen) return &zeilen_[static_cast<size_t>(i)];
    BIBModul01::Trace1(SEStundenDetail::kModul, QStringLiteral("hour line out of range: {1}"), i, 2);
    return nullptr;
}
StundenZeile* SECls::zeile(qint16 i) { return const_cast<StundenZeile*>(std::as_const(*this).zeile(i)); }
const BASZeile* SECls::basZeile(qint16 i) const {
    if (i >= 1 && i <= kMaxBASZeilen) return &basZeilen_[static_cast<size_t>(i)];
    BIBModul01::Trace1(SEStundenDetail::kModul, QStringLiteral("BAS line out of range: {1}"), i, 2);
    return nullptr;
}
BASZeile* SECls::basZeile(qint16 i) { return const_cast<BASZeile*>(std::as_const(*this).basZeile(i)); }

QString SECls::PersNr(qint16 i) const { return zeile(i) ? QPRTrim(zeile(i)->PersNr) : QString(); }
void SECls::PersNr(qint16 i, const QString& wert) {
    if (StundenZeile* z = zeile(i)) z->PersNr = SEStundenDetail::Feld(wert, 18);
}
QString SECls::Betrieb(qint16 i) const { return zeile(i) ? QPRTrim(zeile(i)->Betrieb) : QString(); }
QString SECls::Partie(qint16 i) const { return zeile(i) ? QPRTrim(zeile(i)->Partie) : QString(); }
void SECls::Partie(qint16 i, const QString& wert) {
    if (StundenZeile* z = zeile(i)) z->Partie = SEStundenDetail::Feld(wert, 4);
}
QString SECls::PersName(qint16 i) const { return zeile(i) ? QPRTrim(zeile(i)->PersName) : QString(); }
QString SECls::Quali(qint16 i) const { return zeile(i) ? QPRTrim(zeile(i)->Quali) : QString(); }
double SECls::KVLoh(qint16 i) const { return zeile(i) ? zeile(i)->KVLoh : 0.0; }
double SECls::KVMLoh(qint16 i) const { return zeile(i) ? zeile(i)->KVMLoh : 0.0; }
double SECls::SummeHr(qint16 i) const { return zeile(i) ? zeile(i)->SummeHr : 0.0; }
void SECls::SummeHr(qint16 i, double wert) {
    if (StundenZeile* z = zeile(i)) z->SummeHr = wert;
}
qint32 SECls::PtrBAS(qint16 i) const { return zeile(i) ? zeile(i)->PtrBAS : 0; }
void SECls::PtrBAS(qint16 i, qint32 wert) {
    if (StundenZeile* z = zeile(i)) z->PtrBAS = wert;
}
qint32 SECls::PtrLOA(qint16 i) const { return zeile(i) ? zeile(i)->PtrLOA : 0; }
void SECls::PtrLOA(qint16 i, qint32 wert) {
    if (StundenZeile* z = zeile(i)) z->PtrLOA = wert;
}
QString SECls::BASNr(qint16 i) const { return basZeile(i) ? QPRTrim(basZeile(i)->BASNr) : QString(); }
void SECls::BASNr(qint16 i, const QString& wert) {
    if (BASZeile* z = basZeile(i)) z->BASNr = SEStundenDetail::Feld(wert, 4);
}
QString SECls::BASBez(qint16 i) const { return basZeile(i) ? QPRTrim(basZeile(i)->BASBez) : QString(); }
double SECls::BASStd(qint16 i) const {
    // As the hours read back from their text form.
    return basZeile(i) ? QPRTrim(QString::number(basZeile(i)->BASStd, 'g', 15)).toDouble() : 0.0;
}
void SECls::BASStd(qint16 i, double wert) {
    if (BASZeile* z = basZeile(i)) z->BASStd = wert;
}

}  // namespace zk::hours
