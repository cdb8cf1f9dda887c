// The load of a quote's recalculation: 30 global definitions (action 11),
// then 999 quantity calculations of 50 typical lines each (variables,
// constants, functions, brackets) evaluated with action 1 and 2 decimals.
// Its floor is reading and writing the same 999 "m" chains of 50 lines
// through DB_Folgedaten in a continuation file, in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <vector>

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

void KettenLesenSchreiben(benchmark::State& state) {
    QTemporaryDir dir;
    QStringList leer;
    QList<qint32> bloecke;
    qint16 anzahl = 0, kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    (void)BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, dir.filePath(QStringLiteral("B.Z5F")),
                              BZ::kBreite, QString(), QString(), kanal, hoechster, leer, bloecke, anzahl,
                              &warOffen);
    std::vector<qint32> erste(kPositionen, 0);
    for (int p = 0; p < kPositionen; ++p) {
        std::vector<BZ::Zeile> zeilen;
        for (int i = 0; i < kZeilen; ++i) zeilen.push_back({Zeile(p, i), 1.0 * i});
        BZ::Kette kette;
        kette.zeilen = BZ::Schreibzeilen(BZ::kMenge, zeilen, BZ::Kopf{});
        BZ::KetteSchreiben(kanal, BZ::kMenge, kette, erste[p]);
    }
    for (auto _ : state) {
        for (int p = 0; p < kPositionen; ++p) {
            BZ::Kette kette;
            BZ::KetteLesen(kanal, BZ::kMenge, erste[p], kette);
            BZ::KetteSchreiben(kanal, BZ::kMenge, kette, erste[p]);
        }
    }
    BIBModul01::DB_Close(kanal, warOffen);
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
