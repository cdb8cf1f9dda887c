// The contact query over 20,000 addresses with 10 contacts each, every
// contact with a note, all filters empty (200,000 rows), against reading the
// same records, contact chains and notes through the address store in a
// loop and setting the same cell texts into a grid. The register is made
// here, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "addresseditor/core/ADRKontAbfraLogik.h"
#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/records/AddressRecords.h"
#include "bench/support/BenchRecordFiles.h"
#include "grid/core/GridModel.h"

namespace ContactQueryBenchDetail {

constexpr int kAddresses = 20000;
// The query must return kAddresses * kContacts = 200,000 rows, and the store loop sizes its grid
// with the same product.
constexpr int kContacts = 10;

// built ends up true when the records and their contacts have both been written, and the
// benchmarks test it before they open a store. The folder is removed with this object, so it has
// to outlive the stores opened in it.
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
            // K and nine zero-filled digits: i = 42 gives K000000042. With this fixed width the
            // text order of the match codes equals the order of the records.
            s.Nr = QStringLiteral("K%1").arg(i, 9, 10, QLatin1Char('0'));
            s.Nam1 = QStringLiteral("Baufirma %1").arg(i).leftJustified(40);
            s.Ort = QStringLiteral("Salzburg").leftJustified(40);
            s.PLZ = QStringLiteral("5020").leftJustified(7);
            s.Tel1 = QStringLiteral("+43 662 %1").arg(i).leftJustified(40);
            s.LockFlg = QString(6, QLatin1Char(' '));
            bytes += s.toBytes();
        }
        built = BenchRecordFiles::WriteRegister(dir.filePath(QStringLiteral("STAMM___.ADR")), 896, bytes,
                                                kAddresses);
        // The contacts are added to existing records through the store, so the records must be on
        // disk first.
        if (built) built = contacts();
    }

    bool contacts() {
        ADRV3Cls s;
        if (!s.OpenADR(100)) return false;
        bool ok = true;
        // The first failed write ends the loop through ok; the store is still closed below, and
        // the failure reaches built.
        for (qint32 n = ADRV3Cls::FirstSatz(); n < ADRV3Cls::FirstSatz() + kAddresses && ok; ++n) {
            qint32 satz = n;
            s.GetADR(satz);
            qint16 anzahl = 0;
            s.GetKont(anzahl);
            for (int i = 1; i <= kContacts; ++i) {
                // Contact 1 gets 02.02.2020 and 09:01, contact 10 gets 11.02.2020 and 09:10.
                s.koDat(i, QStringLiteral("%1.02.2020").arg(1 + i, 2, 10, QLatin1Char('0')));
                s.koZeit(i, QStringLiteral("09:%1").arg(i, 2, 10, QLatin1Char('0')));
                s.koThem(i, QStringLiteral("Kontakt %1").arg(i));
                s.koAnsp(i, QStringLiteral("Person %1").arg(i));
                s.koWer(i, QStringLiteral("BENCH"));
                // Over i = 1 to 10 the kinds are 1 to 8, 0, 1 and the states 1 to 4, 0, 1 to 4, 0,
                // so both lookups of the store loop meet varied values, zero included.
                s.koArt(i, static_cast<qint16>(i % 9));
                s.koStat(i, static_cast<qint16>(i % 5));
                s.konxtD(i, QStringLiteral("01.03.2020"));
                // A new note: reading head 0 first gives it its own new blocks.
                qint32 kopf = 0;
                QString leer;
                s.KoAnmTxt(1, kopf, leer);
                QString notiz = QStringLiteral("Notiz %1 zu Kontakt %2").arg(n).arg(i);
                ok = ok && s.KoAnmTxt(2, kopf, notiz);
                // The contact finds its note again through this head, so it is set after the note
                // is written and before PutKont saves the contacts.
                s.KozAnm(i, kopf);
            }
            ok = ok && s.PutKont() && s.PutADR();
        }
        s.CloseADR();
        return ok;
    }
};

// Made on the first call, which comes before the timed loop of whichever benchmark runs first; the
// other one uses the same register.
Register& TheRegister() {
    static Register r;
    return r;
}

}  // namespace ContactQueryBenchDetail

static void BM_ContactQueryAllFiltersEmpty(benchmark::State& state) {
    namespace D = ContactQueryBenchDetail;
    if (!D::TheRegister().built) return state.SkipWithError("the register could not be written");
    ADRKontAbfraLogik logik;
    if (!logik.Oeffnen()) return state.SkipWithError("the register could not be opened");
    for (auto _ : state) {
        benchmark::DoNotOptimize(logik.KontakteAbfragen(KontaktFilter{}));
        // A query that finds too little would look fast, so a wrong row count ends the benchmark
        // with an error instead of a time.
        if (logik.SS.maxRows() != D::kAddresses * D::kContacts) return state.SkipWithError("rows missing");
    }
    state.counters["rows"] = logik.SS.maxRows();
}
// Three passes are set by hand; otherwise the library picks the number from the measured time.
BENCHMARK(BM_ContactQueryAllFiltersEmpty)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_StoreLoopIntoGrid(benchmark::State& state) {
    namespace D = ContactQueryBenchDetail;
    if (!D::TheRegister().built) return state.SkipWithError("the register could not be written");
    ADRV3Cls s;
    if (!s.OpenADRLesend()) return state.SkipWithError("the register could not be opened");
    zk::grid::GridModel g;
    g.setMaxCols(18);
    for (auto _ : state) {
        // The grid lives across the passes, so it is emptied here and each pass fills it from
        // nothing.
        g.setMaxRows(0);
        g.setRedraw(false);
        // All rows are made at once and never added to in the loop, which relies on the register
        // holding no more than kContacts contacts an address.
        g.setMaxRows(D::kAddresses * D::kContacts);
        int zeile = 0;
        for (qint32 n = ADRV3Cls::FirstSatz(); n <= s.Ind(); ++n) {
            qint32 satz = n;
            s.GetADR(satz);
            qint16 anzahl = 0;
            s.GetKont(anzahl);
            for (int i = 1; i <= anzahl; ++i) {
                QString notiz;
                qint32 kopf = s.KozAnm(i);
                s.KoAnmTxt(1, kopf, notiz);
                ++zeile;
                // The order here is the column order, 1 to 18. The note is moved, not copied: the
                // variable is made anew for the next contact.
                QString texte[18] = {s.Nr().trimmed(),
                                     s.Nam1(),
                                     s.Nam2(),
                                     s.PLZ(),
                                     s.Ort(),
                                     s.Tel1(),
                                     s.koDat(i),
                                     s.koZeit(i).left(5),
                                     s.koThem(i),
                                     s.koAnsp(i),
                                     s.koWer(i),
                                     s.KontaktArten(s.koArt(i)),
                                     s.KontaktStatus(s.koStat(i)),
                                     s.konxtD(i),
                                     s.konxtZ(i).left(5),
                                     s.konxtAnsp(i),
                                     s.KontaktArten(s.konxtArt(i)),
                                     std::move(notiz)};
                // Array index 0 goes to column 1. The rows count from 1 as well, since zeile is
                // raised before its first use.
                for (int c = 0; c < 18; ++c) g.setText(c + 1, zeile, std::move(texte[c]));
            }
        }
        g.setRedraw(true);
        benchmark::DoNotOptimize(zeile);
    }
    s.CloseADR();
    state.counters["rows"] = g.maxRows();
}
BENCHMARK(BM_StoreLoopIntoGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
