// The hour-report members of SECls: opening the report file with the BAS
// list, reading and writing the hour lines of a report and the BAS lines of
// an hour line, and their indexed fields.
#include <algorithm>
#include <cmath>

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
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/BillTableRecords.h"
#include "base/records/PersonnelRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/RecordFileStore.h"
#include "hours/core/SECls.h"
#include "hours/core/StundenKetten.h"

namespace zk::hours {

namespace SEStundenDetail {

const QString kModul = QStringLiteral("SECls");
constexpr qint16 kBasListeBreite = GLTyp::LVKopfTabellenZeile::kSize;
constexpr int kSchluessel = 6;

QString Feld(const QString& wert, int breite) { return wert.leftJustified(breite, QLatin1Char(' '), true); }

QByteArray StundenZeileBytes(const StundenZeile& z) {
    GLTyp::StundenZeileSatz s;
    s.PersNr = z.PersNr;
    s.Partie = z.Partie;
    s.SummeHr = z.SummeHr;
    s.PtrBAS = z.PtrBAS;
    s.PtrLOA = z.PtrLOA;
    return s.toBytes();
}

QByteArray BASZeileBytes(const BASZeile& z) {
    GLTyp::BASZeileSatz s;
    s.BASNr = z.BASNr;
    s.BASStd = z.BASStd;
    return s.toBytes();
}

// What sets the chain of a report's hour lines apart from that of an hour
// line's BAS lines: its kind, how many lines it may hold and what is said
// when it holds more or is not written.
struct KettenArt {
    QString art;
    qint16 hoechstens = 0;
    int zuLangText = 0;
    QString zuLangSpur;
    QString nichtGeschriebenSpur;
};

// Reads the lines of chain `k` of `relink` from `ptr` into `zeilen` (from 1,
// `anzahl` of them) and its blocks into `kettenBloecke`. More lines than the
// chain may hold are refused with a message (ZuLang, `kettenBloecke` kept);
// Beschaedigt when the chain broke off, the lines read until then stand.
StundenErgebnis KetteEinlesen(const KettenArt& k, const QString& relink, qint16 kanal, qint32& hoechster,
                              qint32 ptr, QStringList& zeilen, qint16& anzahl, QList<qint32>& kettenBloecke) {
    QList<qint32> bloecke;
    const bool ok = StundenKetteLesen(k.art, relink, kanal, hoechster, ptr, SECls::kZeilenBreite,
                                      k.hoechstens + 1, zeilen, bloecke, anzahl);
    if (anzahl > k.hoechstens) {
        BIBModul01::Trace2(kModul, k.zuLangSpur, relink, anzahl, 2);
        MsgBox(AppHelper::FillPlaceholders(Txt(k.zuLangText), {relink.trimmed(), k.hoechstens}),
               MsgStyle::vbCritical, Txt(780));
        return StundenErgebnis::ZuLang;
    }
    kettenBloecke = QList<qint32>(k.hoechstens + 2, 0);
    for (qint16 i = 1; i <= anzahl + 1 && i < bloecke.size(); ++i) kettenBloecke[i] = bloecke.at(i);
    kettenBloecke[1] = anzahl > 0 ? bloecke.at(1) : ptr;
    return ok ? StundenErgebnis::Erledigt : StundenErgebnis::Beschaedigt;
}

// Writes `zeilen` (from 1) as chain `k` of `relink` into `datei` over the
// blocks `kettenBloecke`, which then hold the chain as written, and gives
// its lines in `anzahl` and its head in `ptr`. Fehler (traced, nothing
// changed) when the file refused the chain.
StundenErgebnis KetteSchreiben(const KettenArt& k, const QString& datei, const QString& relink, qint16& kanal,
                               qint32& hoechster, QStringList& zeilen, QList<qint32>& kettenBloecke,
                               qint16& anzahl, qint32& ptr) {
    const qint16 n = static_cast<qint16>(zeilen.size() - 1);
    QList<qint32> bloecke = kettenBloecke;
    if (bloecke.size() < n + 2) bloecke.resize(n + 2, 0);
    qint16 geschrieben = n;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, datei, SECls::kZeilenBreite, k.art,
                                   relink, kanal, hoechster, zeilen, bloecke, geschrieben)) {
        BIBModul01::Trace1(kModul, k.nichtGeschriebenSpur, relink, 2);
        return StundenErgebnis::Fehler;
    }
    kettenBloecke = bloecke;
    anzahl = n;
    ptr = n > 0 ? kettenBloecke.at(1) : 0;
    return StundenErgebnis::Erledigt;
}

// The lines `zeilen` (from 1) up to the last of the `hoechstens` whose
// number is not blank, as `bytes` packs them, in the form a chain write takes
// (an unused entry before the first).
template <class Zeile>
QStringList BelegteZeilen(const std::vector<Zeile>& zeilen, qint16 hoechstens, QString Zeile::*nummer,
                          QByteArray (*bytes)(const Zeile&)) {
    qint16 n = hoechstens;
    while (n > 0 && QPBlank(zeilen[n].*nummer)) --n;
    QStringList liste;
    liste.reserve(n + 1);
    liste << QString();
    for (qint16 i = 1; i <= n; ++i) liste << FromAnsi(bytes(zeilen[i]));
    return liste;
}

const KettenArt kStundenKette{QStringLiteral("S"), SECls::kMaxStundenZeilen, 28700,
                              QStringLiteral("report {1}: {2} hour lines, not read"),
                              QStringLiteral("report {1}: hour lines not written")};
const KettenArt kBASKette{QStringLiteral("b"), SECls::kMaxBASZeilen, 28701,
                          QStringLiteral("hour line {1}: {2} BAS lines, not read"),
                          QStringLiteral("hour line {1}: BAS lines not written")};

// Persons read in one piece per hour line at most: a search reads a few
// records per line, one piece of this many per line costs about as much.
constexpr qint32 kPersonenJeZeile = 20;

// The numbers of the sorted `personen` as stored, for the searches of one read.
std::vector<QByteArray> PersonenSchluessel(const std::vector<GLTyp::PersonalstammSatz>& personen) {
    std::vector<QByteArray> schluessel;
    schluessel.reserve(personen.size());
    for (const GLTyp::PersonalstammSatz& p : personen) schluessel.push_back(ToAnsi(p.Nr));
    return schluessel;
}

// The person of number `nr` (cut or padded to 8 in place) in the sorted
// `personen` with their numbers `schluessel`, as SuchePersonalSatz gives it.
void PersonAusListe(const std::vector<GLTyp::PersonalstammSatz>& personen,
                    const std::vector<QByteArray>& schluessel, QString& nr, QString& betr, QString& name,
                    QString& quali, double& lo, double& mlo) {
    nr = Feld(nr, SECls::kPersonalstammKeyLen);
    const QByteArray key = storage::KeyBytes(storage::InsertionKeyText(nr), SECls::kPersonalstammKeyLen);
    const auto pos = std::lower_bound(
        schluessel.begin(), schluessel.end(), key,
        [](const QByteArray& p, const QByteArray& k) { return storage::CompareKeys(p, k) < 0; });
    if (pos != schluessel.end() && *pos == key) {
        const auto it = personen.begin() + (pos - schluessel.begin());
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

// Whether `wert` reads back unchanged from its text form of 15 digits: a
// multiple of 1/1024 below 10^5 has at most 5 digits before the point and 10
// after it, so that text holds it exactly (the hours as typed, in halves and
// quarters, are such values; any other goes through the text).
bool TextFormGleich(double wert) {
    const double skaliert = wert * 1024.0;
    return std::fabs(wert) < 1e5 && skaliert == std::trunc(skaliert);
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
    QByteArray kopfsatz(GLTyp::LVProjektSatz::kSize, '\0');
    if (kanal > 0 && storage::GetRecord(kanal, GLTyp::LVProjektSatz::kSatzNr, kopfsatz).ok())
        kopf = GLTyp::LVProjektSatz::fromBytes(kopfsatz).PtrTabelleB;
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
    // A list the chain layer refused (it has said so) gives the names read until then.
    (void)StundenKetteLesen(QStringLiteral("B"), QString(), pk7Kanal, hoechster, kopf, D::kBasListeBreite,
                            10000, zeilen, bloecke, anzahl);
    BIBModul01::DB_Close(pk7Kanal, warOffen);
    Progress& fortschritt = Progress::current();
    for (qint16 i = 1; i <= anzahl; ++i) {
        fortschritt.StatusBar_Handler(StatusAction::Step, i, 0, QString());
        const GLTyp::LVKopfTabellenZeile z = GLTyp::LVKopfTabellenZeile::fromBytes(ToAnsi(zeilen.at(i)));
        const qint16 nr = z.Nr;
        const QString name = QPRTrim(z.Text);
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
        qint16 n = 0;
        const StundenErgebnis gelesen =
            D::KetteEinlesen(D::kStundenKette, Relink, pbfKanal_, pbfHoechster_, Ptr, zeilen, n, stdBloecke_);
        if (gelesen == StundenErgebnis::ZuLang) return gelesen;
        // The persons as the file holds them now: in one piece when that reads
        // less than a search per line would, else searched line by line.
        const auto personen = personenLesen(qint32(n) * D::kPersonenJeZeile);
        const std::vector<QByteArray> schluessel =
            personen ? D::PersonenSchluessel(*personen) : std::vector<QByteArray>();
        for (qint16 i = 1; i <= n; ++i) {
            const GLTyp::StundenZeileSatz b = GLTyp::StundenZeileSatz::fromBytes(ToAnsi(zeilen.at(i)));
            StundenZeile& z = zeilen_[i];
            QString nr = QPRTrim(b.PersNr);
            double lo = 0.0;
            double mlo = 0.0;
            if (personen)
                D::PersonAusListe(*personen, schluessel, nr, z.Betrieb, z.PersName, z.Quali, lo, mlo);
            else
                personSuchen(nr, z.Betrieb, z.PersName, z.Quali, lo, mlo);
            z.PersNr = D::Feld(nr, 18);
            z.KVLoh = lo;
            z.KVMLoh = mlo;
            z.Partie = b.Partie;
            z.SummeHr = b.SummeHr;
            z.PtrBAS = b.PtrBAS;
            z.PtrLOA = b.PtrLOA;
        }
        AnzStdRows = n;
        return gelesen;
    }
    if (Aktion != 2) return StundenErgebnis::Erledigt;
    QStringList zeilen =
        D::BelegteZeilen(zeilen_, kMaxStundenZeilen, &StundenZeile::PersNr, D::StundenZeileBytes);
    return D::KetteSchreiben(D::kStundenKette, stundenDatei_, Relink, pbfKanal_, pbfHoechster_, zeilen,
                             stdBloecke_, AnzStdRows, Ptr);
}

void SECls::StundenDatenPtrDel() { stdBloecke_ = QList<qint32>(kMaxStundenZeilen + 2, 0); }

StundenErgebnis SECls::BASDatenGetPut(qint16 Aktion, QString& Relink, qint32& Ptr, qint16& AnzBASRows) {
    namespace D = SEStundenDetail;
    Relink = D::Feld(Relink, D::kSchluessel);
    if (Aktion == 1) {
        AnzBASRows = 0;
        QStringList zeilen;
        qint16 n = 0;
        const StundenErgebnis gelesen =
            D::KetteEinlesen(D::kBASKette, Relink, pbfKanal_, pbfHoechster_, Ptr, zeilen, n, basBloecke_);
        if (gelesen == StundenErgebnis::ZuLang) return gelesen;
        for (qint16 i = 1; i <= n; ++i) {
            const GLTyp::BASZeileSatz b = GLTyp::BASZeileSatz::fromBytes(ToAnsi(zeilen.at(i)));
            BASZeile& z = basZeilen_[i];
            z.BASNr = b.BASNr;
            z.BASStd = b.BASStd;
            z.BASBez = D::Feld(GetBASBez(QPRTrim(z.BASNr)), 40);
        }
        AnzBASRows = n;
        return gelesen;
    }
    if (Aktion != 2) return StundenErgebnis::Erledigt;
    QStringList zeilen = D::BelegteZeilen(basZeilen_, kMaxBASZeilen, &BASZeile::BASNr, D::BASZeileBytes);
    return D::KetteSchreiben(D::kBASKette, stundenDatei_, Relink, pbfKanal_, pbfHoechster_, zeilen,
                             basBloecke_, AnzBASRows, Ptr);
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
    const BASZeile* z = basZeile(i);
    if (!z) return 0.0;
    if (SEStundenDetail::TextFormGleich(z->BASStd)) return z->BASStd;
    return QPRTrim(QString::number(z->BASStd, 'g', 15)).toDouble();
}
void SECls::BASStd(qint16 i, double wert) {
    if (BASZeile* z = basZeile(i)) z->BASStd = wert;
}

}  // namespace zk::hours
