// The load of a quote's recalculation: 30 global definitions (action 11),
// then 999 quantity calculations of 50 typical lines each (variables,
// constants, functions, brackets) evaluated with action 1 and 2 decimals.
// Its floor is reading the same 999 "m" chains of 50 lines as stored
// (DB_FolgedatenRohLesen) and writing them back (DB_Folgedaten) in a
// continuation file, in the same run; before it times anything it checks
// once that it leaves the file as the formula service's chain calls do.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "base/core/AnsiCodec.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "formulas/core/Berechnungszeilen.h"
#include "formulas/core/FormelAuswertung.h"
#include "formulas/core/FormelRechnen.h"
#include "formulas/core/FormelZustand.h"

namespace FormelBenchDetail {

using namespace FreieFormel;
namespace BZ = Berechnungszeilen;

constexpr int kPositionen = 999;
constexpr int kZeilen = 50;

QString Definition(int i) {
    switch (i % 5) {
        case 0: return QStringLiteral("L%1=4,25+%1").arg(i);
        case 1: return QStringLiteral("B%1=L%2*1,5").arg(i).arg(i - 1);
        case 2: return QStringLiteral("H%1=2,8").arg(i);
        case 3: return QStringLiteral("F%1=B%2*H%3").arg(i).arg(i - 2).arg(i - 1);
        default: return QStringLiteral("W%1=SIN(30*AG)*L%2").arg(i).arg(i - 4);
    }
}

QString Zeile(int pos, int i) {
    switch ((pos + i) % 6) {
        case 0: return QStringLiteral("2*(L0+B1)*H2");
        case 1: return QStringLiteral("F3-0,76*2,01 ;Tür");
        case 2: return QStringLiteral("[L5+0,5]*{B6-0,24}");
        case 3: return QStringLiteral("PI*W(2,25)^2/4");
        case 4: return QStringLiteral("SIN(30*AG)*L10+COS(0)");
        default: return QStringLiteral("%1,5*3+B11/2").arg(i);
    }
}

void Auswertung(benchmark::State& state) {
    FormelZustandScope zustand;
    zustand->still = true;
    std::vector<std::vector<QString>> zeilen(kPositionen);
    for (int p = 0; p < kPositionen; ++p)
        for (int i = 0; i < kZeilen; ++i) zeilen[p].push_back(Zeile(p, i));
    double summe = 0;
    for (auto _ : state) {
        QString leer;
        double ergebnis = 0;
        qint16 code = 0;
        FormelRechnen(FormelAktion::Leeren, leer, ergebnis, 2, code);
        for (int i = 0; i < 30; ++i) {
            QString d = Definition(i);
            FormelRechnen(FormelAktion::Zuweisen, d, ergebnis, 2, code);
        }
        for (const auto& position : zeilen)
            for (const QString& z : position) {
                QString t = z;
                FormelRechnen(FormelAktion::Auswerten, t, ergebnis, 2, code);
                summe += ergebnis;
            }
    }
    benchmark::DoNotOptimize(summe);
    state.counters["lines"] = kPositionen * kZeilen;
}

// A measurement-sheet line as it comes from its record: the formula in a
// text field of 52 characters, without variables.
QString Blattzeile(int i) {
    QString z;
    switch (i % 6) {
        case 0: z = QStringLiteral("2*1,25+%1").arg(i % 7); break;
        case 1: z = QStringLiteral("(2,5+0,24)*3,01 ;Tür"); break;
        case 2: z = QStringLiteral("[1,5+0,5]*{2,6-0,24}"); break;
        case 3: z = QStringLiteral("PI*2,25^2/4"); break;
        case 4: z = QStringLiteral("SIN(30*AG)*4,2+COS(0)"); break;
        default: z = QStringLiteral("%1,5*3+12/2-0,75").arg(i % 9); break;
    }
    return z.leftJustified(52, u' ');
}

// The check of every line of 200 sheets of 300 lines: the line normalised,
// then evaluated with 3 decimals in a variable table of its own.
void Zeilenpruefung(benchmark::State& state) {
    constexpr int kAnzahl = 200 * 300;
    std::vector<QString> zeilen;
    for (int i = 0; i < kAnzahl; ++i) zeilen.push_back(Blattzeile(i));
    double summe = 0;
    for (auto _ : state) {
        for (const QString& z : zeilen) {
            QString formel = z;
            qint16 code = 0;
            FormelPruefen(formel, code);
            formel = Gross(formel.trimmed().remove(u' '));
            FormelZustandScope eigene;
            eigene->still = true;
            double ergebnis = 0;
            code = 0;
            FormelRechnen(FormelAktion::Auswerten, formel, ergebnis, 3, code);
            summe += ergebnis + code;
        }
    }
    benchmark::DoNotOptimize(summe);
    state.counters["lines"] = kAnzahl;
}

// The floor's chains: the 999 "m" chains of 50 lines in a continuation file
// of its own, written by the formula service when it is made.
constexpr qint16 kKettenBreite = 149;
constexpr qint16 kKettenPlatz = 50;  // the lines a quantity chain holds
static_assert(kKettenBreite == BZ::kBreite && kKettenPlatz == BZ::kMenge.maxZeilen);

struct Ketten {
    QTemporaryDir dir;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    std::vector<qint32> erste = std::vector<qint32>(kPositionen, 0);
    bool ok = false;

    Ketten() {
        QStringList leer;
        QList<qint32> bloecke;
        qint16 anzahl = 0;
        ok = BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, datei(), BZ::kBreite, QString(),
                                       QString(), kanal, hoechster, leer, bloecke, anzahl, &warOffen)
                 .ok;
        for (int p = 0; ok && p < kPositionen; ++p) {
            std::vector<BZ::Zeile> zeilen;
            for (int i = 0; i < kZeilen; ++i) zeilen.push_back({Zeile(p, i), 1.0 * i});
            BZ::Kette kette;
            kette.zeilen = BZ::Schreibzeilen(BZ::kMenge, zeilen, BZ::Kopf{});
            ok = BZ::KetteSchreiben(kanal, BZ::kMenge, kette, erste[size_t(p)]);
        }
    }
    ~Ketten() { BIBModul01::DB_Close(kanal, warOffen); }
    Ketten(const Ketten&) = delete;
    Ketten& operator=(const Ketten&) = delete;

    QString datei() const { return dir.filePath(QStringLiteral("B.Z5F")); }
    QByteArray bytes() const {
        QFile f(datei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Every chain read as stored and written back in its blocks, with the
// storage layer's raw read and its chain write.
bool RohLesenSchreiben(qint16 kanal, std::vector<qint32>& erste) {
    std::vector<BIBModul01::RoheKette> ketten(1);
    BIBModul01::RoheKette& k = ketten.front();
    for (qint32& kopf : erste) {
        k = BIBModul01::RoheKette{};
        k.kopf = kopf;
        k.breite = kKettenBreite;
        k.art = QStringLiteral("m");
        k.kapazitaet = kKettenPlatz;
        qint32 hoechster = 0;
        if (BIBModul01::DB_FolgedatenRohLesen(kanal, hoechster, ketten) != BIBModul01::RohLesen::Gelesen)
            return false;
        QStringList texte(k.anzahl + 1);
        for (int i = 1; i <= k.anzahl; ++i)
            texte[i] = zk::FromAnsi(k.zeilen.constData() + qsizetype(i - 1) * kKettenBreite, kKettenBreite);
        if (k.bloecke.size() < k.anzahl + 2) k.bloecke.resize(k.anzahl + 2, 0);
        qint16 anzahl = k.anzahl;
        if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), kKettenBreite,
                                       k.art, QString(), kanal, hoechster, texte, k.bloecke, anzahl))
            return false;
        kopf = anzahl == 0 ? 0 : k.bloecke.at(1);
    }
    return true;
}

// Whether the floor leaves the file as the formula service's chain read and
// write do: one round of each on a file of its own, the bytes compared.
bool WieDerDienst() {
    Ketten dienst, roh;
    if (!dienst.ok || !roh.ok) return false;
    for (qint32& erster : dienst.erste) {
        BZ::Kette kette;
        if (!BZ::KetteLesen(dienst.kanal, BZ::kMenge, erster, kette) ||
            !BZ::KetteSchreiben(dienst.kanal, BZ::kMenge, kette, erster))
            return false;
    }
    if (!RohLesenSchreiben(roh.kanal, roh.erste)) return false;
    const QByteArray a = dienst.bytes();
    return !a.isEmpty() && a == roh.bytes() && dienst.erste == roh.erste;
}

void KettenLesenSchreiben(benchmark::State& state) {
    if (!WieDerDienst()) return state.SkipWithError("the floor writes otherwise than the formula service");
    Ketten k;
    if (!k.ok) return state.SkipWithError("the chains could not be written");
    for (auto _ : state)
        if (!RohLesenSchreiben(k.kanal, k.erste)) return state.SkipWithError("a chain read or write failed");
    state.counters["chains"] = kPositionen;
}

}  // namespace FormelBenchDetail

BENCHMARK(FormelBenchDetail::Auswertung)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FormelBenchDetail::Zeilenpruefung)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FormelBenchDetail::KettenLesenSchreiben)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
