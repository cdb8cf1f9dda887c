// The address editor shows and saves (nothing changed) 200 addresses in a row
// of a register of 20,000, each with 100 contact persons, 100 contacts, 50
// further addresses and 60 branch slots, against the store calls that this
// takes when made directly (read, note, branches, contact persons, further
// addresses with their names, contacts, write). The register is made here, in
// a temporary folder.
//
// The floor is what a show and save cannot do without: the edit lock of the
// address taken (a checked write that reads the record again under the
// record's lock, as every desk sharing the register must), every field the
// editor shows of the contact persons and contacts read through the store's
// accessors (a show has the texts no other way), and the record written back
// with the lock mark cleared, as a complete save does. A save with nothing
// changed writes no chain, and a record write has no sync point of its own:
// the floor has neither.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <unistd.h>

#include "addresseditor/core/ADRBearbeitenLogik.h"
#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/records/AddressRecords.h"
#include "bench/support/BenchRecordFiles.h"

namespace AddressEditorBenchDetail {

constexpr int kAddresses = 20000;
constexpr int kShown = 200;
constexpr int kFirstShown = 1000;  // record numbers kFirstShown .. kFirstShown + kShown - 1

struct Register {
    QTemporaryDir dir;
    bool built = false;

    Register() {
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        zk::folderSettings().glExePf = dir.path() + QStringLiteral("/");
        zk::programIdentity().glUsr = QStringLiteral("BENCH");
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(kAddresses) * 896);
        for (int i = 0; i < kAddresses; ++i) {
            GLTyp::ADRSatz s;
            s.Nr = QStringLiteral("K%1").arg(i, 9, 10, QLatin1Char('0'));
            s.Nam1 = QStringLiteral("Baufirma %1").arg(i).leftJustified(40);
            s.Ort = QStringLiteral("Salzburg").leftJustified(40);
            s.PLZ = QStringLiteral("5020").leftJustified(7);
            s.LockFlg = QString(6, QLatin1Char(' '));
            bytes += s.toBytes();
        }
        built = BenchRecordFiles::WriteRegister(dir.filePath(QStringLiteral("STAMM___.ADR")), 896, bytes,
                                                kAddresses);
        if (built) built = related();
    }

    // The related data of the addresses shown.
    bool related() {
        ADRV3Cls s;
        if (!s.OpenADR(100)) return false;
        bool ok = true;
        for (qint32 n = kFirstShown; n < kFirstShown + kShown && ok; ++n) {
            qint32 satz = n;
            s.GetADR(satz);
            ok = s.AnmTxt(QStringLiteral("Notiz der Adresse %1\n{[Achtung]Nur gegen Vorkasse}").arg(n));
            s.DimAdrBraPtr();
            QStringList bra(ADRV3Cls::kBranchenSlots + 1);
            for (int i = 1; i <= ADRV3Cls::kBranchenSlots; ++i)
                bra[i] = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            ok = ok && s.PutAdrBra(bra);
            s.DimAnspPers();
            for (int i = 1; i <= ADRV3Cls::kAnzAnspPers; ++i) {
                s.apAnr(i, QStringLiteral("Herr"));
                s.apNam1(i, QStringLiteral("Hans"));
                s.apNam2(i, QStringLiteral("Person %1").arg(i));
                s.apTel1(i, QStringLiteral("+43 (662) %1").arg(i));
            }
            ok = ok && s.PutAnspPers();
            for (int i = 1; i <= ADRV3Cls::kAnzKont; ++i) {
                s.koDat(i, QStringLiteral("01.02.2020"));
                s.koThem(i, QStringLiteral("Kontakt %1").arg(i));
                s.koAnsp(i, QStringLiteral("Person %1").arg(i));
            }
            ok = ok && s.PutKont();
            QList<zk::adr::WeitereAdresse> wadr(ADRV3Cls::kAnzWAdr + 1);
            for (int i = 1; i <= ADRV3Cls::kAnzWAdr; ++i)
                wadr[i] = {QStringLiteral("K%1").arg(i * 97, 9, 10, QLatin1Char('0')),
                           QStringLiteral("Lieferadresse")};
            ok = ok && s.PutwAdr(wadr) && s.PutADR();
        }
        s.CloseADR();
        return ok;
    }
};

Register& TheRegister() {
    static Register r;
    return r;
}

// Every field of the contact persons and contacts the editor shows, read
// through the store's accessors.
void ShownFieldsRead(const ADRV3Cls& s, qint16 anzAnsp, qint16 anzKont) {
    for (int i = 1; i <= anzAnsp; ++i) {
        for (QString t :
             {s.apAnr(i), s.apNam1(i), s.apNam2(i), s.apFkt(i), s.apAbt(i), s.apGDat(i), s.apTel1(i),
              s.apTel2(i), s.ApEmail(i), s.apFax(i), s.apSex(i), s.apHob(i), s.apKenn(i)})
            benchmark::DoNotOptimize(t);
        for (int z = 1; z <= 10; ++z) benchmark::DoNotOptimize(s.apZuo(i, z));
        benchmark::DoNotOptimize(s.apzAnm(i));
    }
    for (int i = 1; i <= anzKont; ++i) {
        for (QString t : {s.koDat(i), s.koZeit(i), s.koThem(i), s.koAnsp(i), s.koWer(i), s.konxtD(i),
                          s.konxtZ(i), s.konxtAnsp(i)})
            benchmark::DoNotOptimize(t);
        for (qint32 v : {qint32{s.koArt(i)}, qint32{s.konxtArt(i)}, qint32{s.koStat(i)}, s.KozAnm(i)})
            benchmark::DoNotOptimize(v);
    }
}

}  // namespace AddressEditorBenchDetail

static void BM_EditorShowAndSave(benchmark::State& state) {
    namespace D = AddressEditorBenchDetail;
    if (!D::TheRegister().built) return state.SkipWithError("the register could not be written");
    ADRBearbeitenLogik logik;
    if (!logik.Oeffnen()) return state.SkipWithError("the register could not be opened");
    // The register on disk before the measurement: otherwise the kernel's
    // write-back of the pages written before falls into whichever benchmark
    // runs next, and its time moves from run to run.
    ::sync();
    for (auto _ : state) {
        for (qint32 n = D::kFirstShown; n < D::kFirstShown + D::kShown; ++n) {
            logik.AktSatzNr = n;
            logik.RecordToScreen();
            benchmark::DoNotOptimize(logik.ScreenToRecord());
        }
    }
    state.counters["addresses"] = D::kShown;
}
BENCHMARK(BM_EditorShowAndSave)->Unit(benchmark::kMillisecond);

static void BM_StoreCallsDirectly(benchmark::State& state) {
    namespace D = AddressEditorBenchDetail;
    if (!D::TheRegister().built) return state.SkipWithError("the register could not be written");
    ADRV3Cls s;
    if (!s.OpenADR(100)) return state.SkipWithError("the register could not be opened");
    s.BRAVerzInit();
    QList<zk::adr::AdrBranche> bra(ADRV3Cls::kBranchenSlots + 1);
    QList<zk::adr::WeitereAdresse> wadr(ADRV3Cls::kAnzWAdr + 1);
    std::array<QString, 4> bez;
    const QString user = zk::programIdentity().glUsr.trimmed();
    {
        // The lock must be taken and the save complete, as in the editor.
        qint32 satz = D::kFirstShown;
        s.GetADR(satz);
        QString code = user;
        const bool locked = s.LockADR(satz, code);
        s.LockFlg(QString());
        if (!locked || !s.PutADR()) return state.SkipWithError("the edit lock could not be taken");
    }
    ::sync();  // as above: no write-back of the product's saves in this measurement
    for (auto _ : state) {
        for (qint32 n = D::kFirstShown; n < D::kFirstShown + D::kShown; ++n) {
            qint32 satz = n;
            s.GetADR(satz);
            QString code = user;
            benchmark::DoNotOptimize(s.LockADR(satz, code));
            benchmark::DoNotOptimize(s.AnmTxt());
            qint16 anz = 0;
            s.GetAdrBra(bra, anz);
            qint16 anzAnsp = 0;
            s.GetAnspPers(anzAnsp);
            s.GetwAdr(wadr);
            for (int i = 1; i <= ADRV3Cls::kAnzWAdr; ++i) {
                QString m = wadr.at(i).match;
                s.wAdrBez(m, bez);
            }
            qint16 anzKont = 0;
            s.GetKont(anzKont);
            D::ShownFieldsRead(s, anzAnsp, anzKont);
            s.LockFlg(QString());
            benchmark::DoNotOptimize(s.PutADR());
        }
    }
    s.CloseADR();
    state.counters["addresses"] = D::kShown;
}
BENCHMARK(BM_StoreCallsDirectly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
