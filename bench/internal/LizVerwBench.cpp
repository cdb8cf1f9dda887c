// The customer module editor against the storage layer below it:
// - showing, taking back and saving one customer of 250 module lines ten
//   times in a row (LizenzToMaske, MaskeToLizenz, PutLizenz, with the lock
//   taken and freed), against the same reads and writes done with the
//   storage layer's raw calls: the header, the address found by its match
//   code and the lines' chain read, the lock set in the header, all read
//   again under it, the lines and the header written with the lock freed
//   (goal: within 2 times);
// - the internal walk "Versionseinträge ändern" over 2,000 customers of 40
//   lines, each shown and written under its lock, against the same raw reads,
//   lock and writes for each customer (goal: within 1.5 times).
// Before they time anything, the floors check that they leave the files as
// the record class leaves them for the same customer.
// The floors take the lock and read again under it because the editor must:
// a customer is written only under its lock, and from what is stored under
// it (another desk may have saved since it was read). A floor without them
// would leave out a header write and a whole read per customer that no
// editor may spare.
// The records are made here, from fixed patterns, in a temporary folder.
// Each figure counts by the median of five repetitions.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>
#include <vector>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/records/AddressRecords.h"
#include "base/records/CustomerModuleRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchCustomerModules.h"
#include "bench/support/BenchInterleaved.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizVerwLogik.h"

namespace LizVerwBenchDetail {

QString Match(int i) { return QStringLiteral("K%1").arg(i, 9, 10, QLatin1Char('0')); }

// `kunden` customers of `zeilen` lines each in a folder of their own.
struct Bestand {
    QTemporaryDir dir;
    bool built = false;

    Bestand(int kunden, int zeilen) {
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        zk::currentProject().gPreisliste = dir.filePath(QStringLiteral("PL"));
        zk::programIdentity().glUsr = QStringLiteral("BEN");
        built = BenchCustomerModules::Write(
            dir.path(), kunden, zeilen, Match, {}, [](int, int z, GLTyp::LizZeileSatz& l) {
                l.ModulNr = QStringLiteral("WS%1").arg(z, 3, 10, QLatin1Char('0'));
                l.Mg = 1 + z % 3;
                l.KTx = QStringLiteral("Modul %1").arg(z);
                l.WartTyp = QStringLiteral("W");
                l.WAb = 40000 + z;
                l.WVerBis = 40100 + z;
                l.WBetrag = 100.5 + z;
                l.ffliz = 1.5;
            });
    }
};

Bestand& Einer() {
    static Bestand b(1, 250);
    return b;
}

Bestand& Viele() {
    static Bestand b(2000, 40);
    return b;
}

void Aktivieren(Bestand& b) {
    zk::folderSettings().glAdrPf = b.dir.path() + QStringLiteral("/");
    zk::currentProject().gPreisliste = b.dir.filePath(QStringLiteral("PL"));
}

// The customer files opened for the floors' raw reads and writes: headers,
// line chains, and the address register read-only.
struct Kanaele {
    qint16 liv = 0, lif = 0, adr = 0;
    qint32 livLetzter = 0, lifHoechster = 0, adrLetzter = 0;
    bool livOffen = false, lifOffen = false, adrOffen = false;
    bool ok = false;

    explicit Kanaele(const QString& ordner) {
        QString livPfad = ordner + QStringLiteral("/STAMM___.LIV");
        QString lifPfad = ordner + QStringLiteral("/STAMM___.LIF");
        QString adrPfad = ordner + QStringLiteral("/STAMM___.ADR");
        ok = BIBModul01::DB_Open(livPfad, 100, liv, livLetzter, livOffen) &&
             BIBModul01::DB_Open(lifPfad, 200, lif, lifHoechster, lifOffen) &&
             BIBModul01::DB_Open(adrPfad, 102, adr, adrLetzter, adrOffen);
    }
    ~Kanaele() {
        BIBModul01::DB_Close(adr, adrOffen);
        BIBModul01::DB_Close(lif, lifOffen);
        BIBModul01::DB_Close(liv, livOffen);
    }
    Kanaele(const Kanaele&) = delete;
    Kanaele& operator=(const Kanaele&) = delete;
};

constexpr qint16 kZeilenBreite = GLTyp::LizZeileSatz::kSize;
constexpr qint16 kAdressArt = 51;  // the address register's key on the match code
constexpr const GLTyp::FieldInfo& kMatchFeld = *GLTyp::FindField(GLTyp::LizKopfSatz::kFields, "Match");
constexpr const GLTyp::FieldInfo& kSperreFeld = *GLTyp::FindField(GLTyp::LizKopfSatz::kFields, "TableLock");
constexpr const GLTyp::FieldInfo& kKetteFeld = *GLTyp::FindField(GLTyp::LizKopfSatz::kFields, "zLiz");

qint32 Int32An(const QByteArray& satz, int offset) {
    qint32 n = 0;
    std::memcpy(&n, satz.constData() + offset, sizeof n);
    return qFromLittleEndian(n);
}

// One customer as the editor reads it: its header, its address found by the
// header's match code, its lines' chain as stored.
bool KundeRohLesen(Kanaele& k, qint32 satzNr, QByteArray& kopf, BIBModul01::RoheKette& kette) {
    if (!zk::storage::GetRecord(k.liv, satzNr, kopf).ok() || kopf.size() < GLTyp::LizKopfSatz::kSize)
        return false;
    const QString match = zk::FromAnsi(kopf.mid(kMatchFeld.offset, kMatchFeld.width));
    QString schluessel = match;
    qint32 letzter = k.adrLetzter, adrSatz = 0;
    bool gefunden = false;
    QByteArray adresse;
    if (BIBModul01::DB_Seek(schluessel, letzter, kAdressArt, k.adr, adrSatz, gefunden, false) && gefunden &&
        !zk::storage::GetRecord(k.adr, adrSatz, adresse).ok())
        return false;
    std::vector<BIBModul01::RoheKette> ketten(1);
    ketten[0].kopf = Int32An(kopf, kKetteFeld.offset);
    ketten[0].breite = kZeilenBreite;
    ketten[0].art = QStringLiteral("L");
    ketten[0].kapazitaet = 250;
    ketten[0].schluessel = match;
    if (BIBModul01::DB_FolgedatenRohLesen(k.lif, k.lifHoechster, ketten) != BIBModul01::RohLesen::Gelesen)
        return false;
    kette = std::move(ketten[0]);
    return true;
}

// What the editor does for one customer written under its lock, with the
// storage layer's raw calls: read; set the lock in the header under the
// record's lock; read again under it; write the lines back into their chain
// and the header with the lock freed.
bool RohSperrenSchreiben(Kanaele& k, qint32 satzNr) {
    QByteArray kopf;
    BIBModul01::RoheKette kette;
    if (!KundeRohLesen(k, satzNr, kopf, kette)) return false;
    const zk::storage::HeldKey key{kopf.mid(kMatchFeld.offset, kMatchFeld.width), kMatchFeld.offset,
                                   kMatchFeld.width};
    const QByteArray eigener = zk::ToAnsi(zk::programIdentity().glUsr).leftJustified(kSperreFeld.width, ' ');
    const QByteArray frei(kSperreFeld.width, ' ');
    const auto sperren = [&](QByteArray& satz) {
        const QByteArray halter = satz.mid(kSperreFeld.offset, kSperreFeld.width);
        if (halter != frei && halter != eigener) return false;
        satz.replace(kSperreFeld.offset, kSperreFeld.width, eigener);
        return true;
    };
    qint32 s = satzNr;
    if (zk::storage::ChangeCheckedRecord(k.liv, s, key, sperren) != zk::storage::CheckedChange::Written ||
        !KundeRohLesen(k, s, kopf, kette))
        return false;
    QStringList texte(kette.anzahl + 1);
    QList<qint32> bloecke(252, 0);
    for (int i = 1; i <= kette.anzahl; ++i) {
        texte[i] = zk::FromAnsi(kette.zeilen.constData() + qsizetype(i - 1) * kZeilenBreite, kZeilenBreite);
        bloecke[i] = kette.bloecke.at(i);
    }
    qint16 anzahl = kette.anzahl;
    if (anzahl > 0 &&
        !BIBModul01::DB_Folgedaten(2, QString(), kZeilenBreite, QStringLiteral("L"), zk::FromAnsi(key.key),
                                   k.lif, k.lifHoechster, texte, bloecke, anzahl))
        return false;
    const qint32 kopfKette = qToLittleEndian(anzahl > 0 ? bloecke.at(1) : 0);
    kopf.replace(kSperreFeld.offset, kSperreFeld.width, frei);
    kopf.replace(kKetteFeld.offset, kKetteFeld.width,
                 QByteArray(reinterpret_cast<const char*>(&kopfKette), sizeof kopfKette));
    const auto freigeben = [&](QByteArray& satz) {
        const QByteArray halter = satz.mid(kSperreFeld.offset, kSperreFeld.width);
        satz = kopf;
        if (halter != eigener) satz.replace(kSperreFeld.offset, kSperreFeld.width, halter);
        return true;
    };
    return zk::storage::ChangeCheckedRecord(k.liv, s, key, freigeben) == zk::storage::CheckedChange::Written;
}

QByteArray Dateibytes(const Bestand& b) {
    QByteArray alle;
    for (const char* name : {"STAMM___.LIV", "STAMM___.LIF"}) {
        QFile f(b.dir.filePath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::ReadOnly)) return {};
        alle += f.readAll();
    }
    return alle;
}

// Whether the raw floor leaves customer `satzNr`'s files as the record class
// does: the record class's read, lock, read under it and write with the lock
// freed, then the floor's, and the files compared after each.
bool WieDieRecordClass(Bestand& b, qint32 satzNr) {
    QByteArray nachKlasse;
    {
        Liz2004Cls liz;
        qint32 n = satzNr;
        if (!liz.OpenLizenz() || !liz.GetLizenz(n) || !liz.TableLock(zk::programIdentity().glUsr) ||
            !liz.NachSperreLesen())
            return false;
        n = liz.CurSaNr();
        if (!liz.PutLizenzFreigeben(n) || !liz.TableLock().isEmpty()) return false;
        liz.CloseLizenz();
        nachKlasse = Dateibytes(b);
    }
    Kanaele k(b.dir.path());
    if (!k.ok || !RohSperrenSchreiben(k, satzNr)) return false;
    return !nachKlasse.isEmpty() && Dateibytes(b) == nachKlasse;
}

}  // namespace LizVerwBenchDetail

static void BM_EditorShowTakeBackSave250Lines(benchmark::State& state) {
    namespace D = LizVerwBenchDetail;
    D::Bestand& b = D::Einer();
    if (!b.built) return state.SkipWithError("the records could not be written");
    D::Aktivieren(b);
    LizVerwLogik l;
    if (!l.Form_Open(D::Match(0))) return state.SkipWithError("the editor did not open");
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            l.LizenzToMaske();
            if (!l.SperreNehmen()) return state.SkipWithError("no lock");
            l.Sichern();  // MaskeToLizenz, PutLizenz, the lock freed
        }
    }
    l.Form_Unload();
}
BENCHMARK(BM_EditorShowTakeBackSave250Lines)->Unit(benchmark::kMillisecond)->Repetitions(5);

static void BM_RecordClassGetPut250Lines(benchmark::State& state) {
    namespace D = LizVerwBenchDetail;
    D::Bestand& b = D::Einer();
    if (!b.built) return state.SkipWithError("the records could not be written");
    D::Aktivieren(b);
    if (!D::WieDieRecordClass(b, 2))
        return state.SkipWithError("the floor writes otherwise than the record class");
    D::Kanaele k(b.dir.path());
    if (!k.ok) return state.SkipWithError("the records could not be opened");
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            if (!D::RohSperrenSchreiben(k, 2)) return state.SkipWithError("read, lock or write failed");
    }
}
BENCHMARK(BM_RecordClassGetPut250Lines)->Unit(benchmark::kMillisecond)->Repetitions(5);

static void BM_InternalWalk2000Customers(benchmark::State& state) {
    namespace D = LizVerwBenchDetail;
    D::Bestand& b = D::Viele();
    if (!b.built) return state.SkipWithError("the records could not be written");
    D::Aktivieren(b);
    for (auto _ : state) {
        LizVerwLogik l;
        if (!l.Form_Open(D::Match(0))) return state.SkipWithError("the editor did not open");
        if (l.Versionseintraege() != 0) state.SkipWithError("customers were passed over");
        l.Form_Unload();
    }
}
BENCHMARK(BM_InternalWalk2000Customers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

static void BM_RecordClassReadWrite2000Customers(benchmark::State& state) {
    namespace D = LizVerwBenchDetail;
    D::Bestand& b = D::Viele();
    if (!b.built) return state.SkipWithError("the records could not be written");
    D::Aktivieren(b);
    if (!D::WieDieRecordClass(b, 2))
        return state.SkipWithError("the floor writes otherwise than the record class");
    for (auto _ : state) {
        D::Kanaele k(b.dir.path());
        if (!k.ok) return state.SkipWithError("the records could not be opened");
        for (qint32 r = 2; r <= k.livLetzter; ++r)
            if (!D::RohSperrenSchreiben(k, r)) return state.SkipWithError("read, lock or write failed");
    }
}
BENCHMARK(BM_RecordClassReadWrite2000Customers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The repetitions shuffled: the benchmarks here do not build on each other.
int main(int argc, char** argv) { return BenchSupport::RunInterleaved(argc, argv); }
