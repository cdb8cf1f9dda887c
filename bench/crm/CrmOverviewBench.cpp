// The customer relationship overview in list mode: the address's documents of
// the five kinds collected over 10 listed projects of 2,000 headers per kind
// (one in twenty naming the address), against reading the same records one
// by one through the storage layer, setting the same cell texts into a grid
// and summing the same amounts by hand. The projects are made here, in a
// temporary folder.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "crm/core/KundenbeziehungsSammlung.h"
#include "grid/core/GridModel.h"

namespace CrmOverviewBenchDetail {

constexpr int kProjekte = 10;
constexpr int kKoepfe = 2000;
constexpr int kArten = 5;
const QString kMatch = QStringLiteral("KUNDE0007");

// The header files of the five kinds as the records lay them out: the
// extension, the record length, the match field (the customer's, the
// supplier's for a purchase order, address E's for a delivery note) and the
// columns of the kind's grid.
struct Art {
    const char* endung;
    int laenge;
    int matchPos;
    int matchBreite;
    int spalten;
};

template <class Kopf>
constexpr Art ArtVon(const char* endung, const char* match, int spalten) {
    return {endung, Kopf::kSize, GLTyp::Field<Kopf>(match).offset, GLTyp::Field<Kopf>(match).width, spalten};
}

// clang-format off
constexpr Art kArtTabelle[kArten] = {
    ArtVon<GLTyp::AnbotKopf>(".Z5A", "KdNr", 10),
    ArtVon<GLTyp::AuftragKopf>(".Z5G", "KdNr", 9),
    ArtVon<GLTyp::BestellungKopf>(".Z5B", "KdNr", 8),
    ArtVon<GLTyp::RechnungKopf>(".Z5R", "KdNr", 12),
    ArtVon<GLTyp::LieferscheinKopf>(".Z5L", "EKdNr", 5),
};
// clang-format on

QByteArray Leer(int art) {
    switch (art) {
        case 0: return GLTyp::AnbotKopf().toBytes();
        case 1: return GLTyp::AuftragKopf().toBytes();
        case 2: return GLTyp::BestellungKopf().toBytes();
        case 3: return GLTyp::RechnungKopf().toBytes();
        default: return GLTyp::LieferscheinKopf().toBytes();
    }
}

struct Projekte {
    QTemporaryDir dir;
    QStringList prefixe;
    bool built = true;

    Projekte() {
        for (int p = 0; p < kProjekte; ++p) {
            const QString prefix = dir.filePath(QStringLiteral("Bau%1").arg(p));
            prefixe << prefix;
            for (int art = 0; art < kArten; ++art) {
                const Art& a = kArtTabelle[art];
                QString pfad = prefix + QString::fromLatin1(a.endung);
                qint16 kanal = 0;
                qint32 letzter = 0;
                bool offen = false;
                if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen)) {
                    built = false;
                    continue;
                }
                const QByteArray leer = Leer(art);
                qint32 r = 5;
                for (int i = 1; i <= kKoepfe; ++i) {
                    QByteArray s = leer;
                    s.replace(0, 10, QByteArray::number(i).rightJustified(6, '0').leftJustified(10, ' '));
                    const QString match = i % 20 == 0 ? kMatch : QStringLiteral("KUNDE%1").arg(i % 300 + 100);
                    s.replace(a.matchPos, 10, zk::ToAnsi(match).leftJustified(10, ' ', true));
                    built = built && zk::storage::PutRecord(kanal, ++r, s).ok();
                }
                built = built && BIBModul01::DB_PutIndex(r, kanal);
                BIBModul01::DB_Close(kanal, offen);
            }
        }
    }
};

Projekte& TheProjects() {
    static Projekte p;
    return p;
}

// The grids' cells of a header, written out by hand: texts right-trimmed,
// amounts with two decimals (empty for zero), dates as texts, the status
// words of quotes and orders, an invoice's open amount and its cancelling.
const char* const kAnbotStatus[] = {"Offen",      "Auftrag",      "Hoffnung 1",  "Hoffnung 2",
                                    "Hoffnung 3", "Fremdvergabe", "Ersetzt",     "Erledigt",
                                    "Versandt",   "Verloren",     "Freigegeben", "Nachgerufen"};
const char* const kAuftragStatus[] = {"Offen", "Beauftragt"};

template <std::size_t N>
QString Status(const char* const (&texte)[N], int stat) {
    const int s = std::max(0, stat);
    return s < static_cast<int>(N) ? QString::fromUtf8(texte[s]) : QString::number(s);
}

QString Betrag(double betrag) {
    const double m = std::abs(betrag);
    if (!(m >= 1e-9) || m > 1e20) return {};
    return QString::number(betrag, 'f', 2).replace(QLatin1Char('.'), zk::numberSettings().gDezimalTrenner);
}

QString R(const QString& text) { return zk::QPRTrim(text); }
QString Datum(qint32 tag) { return BIBModul01::NumToDate(tag); }

// The cells of a header record of `art` and its amount for the kind's sum.
QStringList Zeile(int art, const QByteArray& satz, const QString& projekt, qint32 nr, double& betrag) {
    QStringList z;
    switch (art) {
        case 0: {
            const auto k = GLTyp::AnbotKopf::fromBytes(satz);
            z = {R(k.Nr),
                 R(k.Tit),
                 R(k.BauVorh),
                 Betrag(k.Bet),
                 Datum(k.Dat),
                 k.Zei,
                 Status(kAnbotStatus, k.Stat),
                 Datum(k.EriDat)};
            betrag = k.Bet;
            break;
        }
        case 1: {
            const auto k = GLTyp::AuftragKopf::fromBytes(satz);
            z = {R(k.Nr),
                 R(k.Tit),
                 R(k.BauVorh),
                 Betrag(k.Bet),
                 Datum(k.Dat),
                 k.Zei,
                 Status(kAuftragStatus, k.Stat)};
            betrag = k.Bet;
            break;
        }
        case 2: {
            const auto k = GLTyp::BestellungKopf::fromBytes(satz);
            z = {R(k.Nr), R(k.Tit), Betrag(k.Bet), Datum(k.Dat), R(k.Ort0), k.Zei};
            betrag = k.Bet;
            break;
        }
        case 3: {
            const auto k = GLTyp::RechnungKopf::fromBytes(satz);
            const double offen =
                k.SKo != 0.0 ? 0.0 : BIBModul01::RundenNachText(k.RBet - k.ZBet, QStringLiteral("2"));
            z = {R(k.Nr),        R(k.Tit),
                 R(k.BauVorh),   Betrag(k.RBet),
                 Betrag(k.ZBet), Betrag(offen),
                 Datum(k.Dat),   BIBModul01::BitGesetzt(k.Bit, 1) ? QStringLiteral("storno") : Datum(k.PDat),
                 Datum(k.IDat),  k.Zei};
            betrag = k.RBet;
            break;
        }
        default: {
            const auto k = GLTyp::LieferscheinKopf::fromBytes(satz);
            z = {R(k.Nr), Datum(k.Dat), k.Bearb};
            betrag = 0.0;
            break;
        }
    }
    z << projekt << QString::number(nr);
    return z;
}

// Every project's header files read record by record, the rows naming the
// address set into the kind's grid, the amounts summed.
void Sammeln(std::array<zk::grid::GridModel, kArten>& grids, std::array<double, kArten>& summen) {
    for (int art = 0; art < kArten; ++art) {
        const Art& a = kArtTabelle[art];
        zk::grid::GridModel& g = grids[size_t(art)];
        g.setMaxCols(a.spalten);
        g.setMaxRows(0);
        int n = 0;
        double summe = 0.0;
        for (const QString& prefix : TheProjects().prefixe) {
            QString pfad = prefix + QString::fromLatin1(a.endung);
            if (!QFileInfo::exists(pfad)) continue;
            qint16 kanal = 0;
            qint32 letzter = 0;
            bool offen = false;
            if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen)) continue;
            g.setMaxRows(n + std::max(0, letzter - 5));
            QByteArray satz(a.laenge, '\0');
            for (qint32 r = 6; r <= letzter; ++r) {
                if (!zk::storage::GetRecord(kanal, r, satz).ok()) break;
                if (zk::QPRTrim(zk::FromAnsi(satz.mid(a.matchPos, a.matchBreite))) != kMatch) continue;
                double betrag = 0.0;
                const QStringList zellen = Zeile(art, satz, prefix, r, betrag);
                ++n;
                for (int c = 0; c < zellen.size(); ++c) g.setText(c + 1, n, zellen[c]);
                summe += betrag;
            }
            g.setMaxRows(n);
            BIBModul01::DB_Close(kanal, offen);
        }
        summen[size_t(art)] = summe;
    }
}

// Whether the floor's grids and sums are the overview's, checked once.
bool WieDieUebersicht() {
    std::array<zk::grid::GridModel, zk::crm::kBelegArten> grids;
    std::array<zk::grid::GridModel*, zk::crm::kBelegArten> zeiger;
    for (int i = 0; i < zk::crm::kBelegArten; ++i) {
        grids[size_t(i)].setMaxCols(zk::crm::BelegArtVon(i).spalten);
        zeiger[size_t(i)] = &grids[size_t(i)];
    }
    zk::crm::KundenbeziehungsSammlung s(zeiger);
    s.ReadDocumentsOfAddress(kMatch, TheProjects().prefixe);
    std::array<zk::grid::GridModel, kArten> eigene;
    std::array<double, kArten> summen{};
    Sammeln(eigene, summen);
    for (int art = 0; art < kArten; ++art) {
        const zk::grid::GridModel& a = grids[size_t(art)];
        const zk::grid::GridModel& b = eigene[size_t(art)];
        if (a.maxRows() != b.maxRows() || a.maxCols() != b.maxCols() || s.Summe(art) != summen[size_t(art)])
            return false;
        for (int r = 1; r <= a.maxRows(); ++r)
            for (int c = 1; c <= a.maxCols(); ++c)
                if (a.text(c, r) != b.text(c, r)) return false;
    }
    return true;
}

}  // namespace CrmOverviewBenchDetail

// The collection as the overview runs it with "Kundenbeziehungsliste verwenden".
static void BM_OverviewListMode(benchmark::State& state) {
    namespace D = CrmOverviewBenchDetail;
    if (!D::TheProjects().built) return state.SkipWithError("the projects could not be written");
    int zeilen = 0;
    for (auto _ : state) {
        std::array<zk::grid::GridModel, zk::crm::kBelegArten> grids;
        std::array<zk::grid::GridModel*, zk::crm::kBelegArten> zeiger;
        for (int i = 0; i < zk::crm::kBelegArten; ++i) {
            grids[size_t(i)].setMaxCols(zk::crm::BelegArtVon(i).spalten);
            zeiger[size_t(i)] = &grids[size_t(i)];
        }
        zk::crm::KundenbeziehungsSammlung s(zeiger);
        s.ReadDocumentsOfAddress(D::kMatch, D::TheProjects().prefixe);
        zeilen = 0;
        for (int i = 0; i < zk::crm::kBelegArten; ++i) zeilen += s.Anzahl(i);
        benchmark::DoNotOptimize(grids[0].text(1, 1));
    }
    if (zeilen != D::kProjekte * zk::crm::kBelegArten * D::kKoepfe / 20)
        state.SkipWithError("the overview did not find every document");
    state.counters["rows"] = zeilen;
}
BENCHMARK(BM_OverviewListMode)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same records read one by one, the matching rows' texts set directly.
static void BM_ReadHeadersIntoGrids(benchmark::State& state) {
    namespace D = CrmOverviewBenchDetail;
    if (!D::TheProjects().built) return state.SkipWithError("the projects could not be written");
    if (!D::WieDieUebersicht()) return state.SkipWithError("the floor's rows differ from the overview's");
    for (auto _ : state) {
        std::array<zk::grid::GridModel, D::kArten> grids;
        std::array<double, D::kArten> summen{};
        D::Sammeln(grids, summen);
        benchmark::DoNotOptimize(grids[0].text(1, 1));
        benchmark::DoNotOptimize(summen);
    }
}
BENCHMARK(BM_ReadHeadersIntoGrids)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    zk::numberSettings().gTausenderTrenner = QStringLiteral(".");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
