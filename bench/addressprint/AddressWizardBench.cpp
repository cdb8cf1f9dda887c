// The address print wizard in one run:
// - the selection run over a register (5 contact persons and 10 branches an
//   address) with a branch pattern and three contact persons a row, its rows
//   set into a grid, against reading the same address, contact persons and
//   branches in a loop and setting the same cells, with the same texts,
//   directly;
// - the portrait list of every address to PDF, against the print engine
//   printing the same texts at the same positions directly.
// ZK_BENCH_ADRESSEN sets the register's size (default 2,000; the target
// figures are taken at 20,000).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/AdressAuswahl.h"
#include "addressprint/core/AdressListen.h"
#include "base/core/FolderSettings.h"
#include "bench/support/BenchSerialLetters.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

namespace AddressWizardBenchDetail {

using zk::adressdruck::AuswahlZeile;

// An unset variable or one that is no number reads as 0, so it gives the default of 2,000, as a
// negative value does.
int Anzahl() {
    const int n = qEnvironmentVariableIntValue("ZK_BENCH_ADRESSEN");
    return n > 0 ? n : 2000;
}

// One open store serves all four benchmarks. alle keeps the match code and record number of the
// addresses made, for the two list benchmarks.
struct Register {
    QTemporaryDir dir;
    std::unique_ptr<ADRV3Cls> adr;
    QList<AuswahlZeile> alle;

    Register() {
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        zk::folderSettings().glExePf = dir.path() + QStringLiteral("/");
        // The store is made here and not as a plain member, which would be constructed before the
        // folder settings above are in place.
        adr = std::make_unique<ADRV3Cls>();
        if (!adr->OpenADR(100)) return;
        for (int i = 0; i < Anzahl(); ++i) {
            QString m = QStringLiteral("K%1").arg(i, 9, 10, QLatin1Char('0'));
            qint32 n = adr->NewADR(m);
            // An address that could not be made is left out of alle too, so the list rows name
            // existing records.
            if (n <= 0) continue;
            adr->GetADR(n);
            adr->Nam1(QStringLiteral("Baumeister %1").arg(i));
            adr->Nam2(QStringLiteral("Zweigstelle %1").arg(i % 17));
            adr->Str(QStringLiteral("Hauptstraße %1").arg(i % 200));
            // The postcodes run from 1000 to 9999 and start again, so they have four digits at any
            // register size.
            adr->PLZ(QStringLiteral("%1").arg(1000 + i % 9000));
            adr->Ort(QStringLiteral("Wien"));
            adr->DimAnspPers();
            for (int p = 1; p <= 5; ++p) {
                adr->apAnr(p, QStringLiteral("Herr"));
                adr->apNam1(p, QStringLiteral("Vor%1").arg(p));
                adr->apNam2(p, QStringLiteral("Nach%1").arg(i));
            }
            (void)adr->PutAnspPers();
            // Entry 0 stays empty because the slots count from 1; the ten branches land in entries
            // 1 to 10.
            QStringList bra{QString()};
            // The selection looks for branches beginning with 1, and this spread gives both hits
            // and misses: address 100 gets 100, 107 up to 163, all hits, while address 20 gets 20,
            // 27 up to 83, none of them a hit.
            for (int b = 0; b < 10; ++b) bra << QString::number((i + b * 7) % 500);
            adr->DimAdrBraPtr();
            (void)adr->PutAdrBra(bra);
            (void)adr->PutADR();
            AuswahlZeile z;
            z.match = m.trimmed();
            z.satzNr = n;
            alle << z;
        }
    }
    // The store is closed before the members go. They are destroyed in reverse order, so the
    // folder is removed last, after the store object.
    ~Register() {
        if (adr) adr->CloseADR();
    }
};

Register& DasRegister() {
    static Register r;
    return r;
}

// Fills the eight cells of grid row r, counted from 1. A row without a contact person gets an
// empty number cell, not a 0.
void Zellen(zk::grid::GridModel& g, int r, const AuswahlZeile& z) {
    g.setText(1, r, QStringLiteral("-1"));
    g.setText(2, r, z.match);
    g.setText(3, r, z.name1);
    g.setText(4, r, z.plz);
    g.setText(5, r, z.ort);
    g.setText(6, r, z.ansp);
    g.setText(7, r, z.anspNr > 0 ? QString::number(z.anspNr) : QString());
    g.setText(8, r, QString::number(z.satzNr));
}

}  // namespace AddressWizardBenchDetail

namespace D = AddressWizardBenchDetail;
using zk::adressdruck::AuswahlZeile;

static void BM_SelectionRunIntoGrid(benchmark::State& state) {
    // The first call builds the register, so this stands before the timed loop.
    ADRV3Cls& adr = *D::DasRegister().adr;
    zk::adressdruck::AuswahlKriterien k;
    k.branchen = QStringLiteral("1*");
    k.anzahlAnsp = 3;
    qsizetype zeilen = 0;
    for (auto _ : state) {
        const QList<AuswahlZeile> z = zk::adressdruck::AdressenSelektieren(adr, k, 2);
        // A new grid in each pass: making it and freeing its cells are part of the time, here and
        // in the direct loop below.
        zk::grid::GridModel g;
        g.setMaxCols(8);
        g.setRedraw(false);
        // The selection is complete at this point, so the rows can be made in one step.
        g.setMaxRows(static_cast<int>(z.size()));
        for (int r = 1; r <= z.size(); ++r) D::Zellen(g, r, z.at(r - 1));
        zeilen = z.size();
    }
    state.counters["rows"] = static_cast<double>(zeilen);
}
BENCHMARK(BM_SelectionRunIntoGrid)->Unit(benchmark::kMillisecond);

// Does the selection by hand: a record is read, its branches are tested, and its contact persons
// are read after a hit. The texts go straight into the cells, with no list of rows in between.
static void BM_SelectionReadsAndCellsDirectly(benchmark::State& state) {
    ADRV3Cls& adr = *D::DasRegister().adr;
    for (auto _ : state) {
        zk::grid::GridModel g;
        g.setMaxCols(8);
        g.setRedraw(false);
        // A first size only: a hit can fill up to three rows, so the grid may have to grow below.
        g.setMaxRows(adr.Ind());
        int c = 0;
        QList<zk::adr::AdrBranche> bra(ADRV3Cls::kBranchenSlots + 1);
        for (qint32 r = ADRV3Cls::FirstSatz(); r <= adr.Ind(); ++r) {
            qint32 n = r;
            adr.GetADR(n);
            qint16 anz = 0;
            adr.GetAdrBra(bra, anz);
            bool treffer = false;
            // The same test as the pattern 1* above; the loop stops at the first hit.
            for (int b = 1; b <= anz && !treffer; ++b) treffer = bra.at(b).nr.startsWith(QLatin1Char('1'));
            if (!treffer) continue;
            // The texts the wizard's grid shows: name, postcode (after the
            // country code) and town on an address's first row, the contact
            // person's salutation, first name and surname on each. Any run
            // that fills this grid reads and joins them.
            const QString name1 = adr.Nam1().trimmed();
            const QString land = adr.LndKen().trimmed();
            // Country code A and postcode 1010 give A-1010; without a country code it is 1010
            // alone.
            const QString plz =
                land.isEmpty() ? adr.PLZ().trimmed() : land + QLatin1Char('-') + adr.PLZ().trimmed();
            const QString ort = adr.Ort().trimmed();
            // anz held the number of branches and now takes the number of contact persons, so the
            // branch test has to be finished by here.
            adr.GetAnspPers(anz);
            const QString match = adr.Nr().trimmed();
            // Three at most, to match anzahlAnsp above; an address without contact persons adds no
            // row.
            for (int i = 1; i <= anz && i <= 3; ++i) {
                // simplified() closes the gap an empty part leaves: Herr, no first name and Nach5
                // become "Herr Nach5" with one space.
                const QString ansp = (adr.apAnr(i).trimmed() + QLatin1Char(' ') + adr.apNam1(i).trimmed() +
                                      QLatin1Char(' ') + adr.apNam2(i).trimmed())
                                         .simplified();
                // Growing by a reserve of 100 avoids a resize for every row: in a grid of 2,000
                // rows, row 2,001 makes it 2,101.
                if (++c > g.maxRows()) g.setMaxRows(c + 100);
                g.setText(1, c, QStringLiteral("-1"));
                g.setText(2, c, match);
                g.setText(3, c, i == 1 ? name1 : QString());
                g.setText(4, c, i == 1 ? plz : QString());
                g.setText(5, c, i == 1 ? ort : QString());
                g.setText(6, c, ansp);
                g.setText(7, c, QString::number(i));
                g.setText(8, c, QString::number(n));
            }
        }
    }
}
BENCHMARK(BM_SelectionReadsAndCellsDirectly)->Unit(benchmark::kMillisecond);

static void BM_PortraitListToPdf(benchmark::State& state) {
    D::Register& reg = D::DasRegister();
    // The viewer is in force for as long as this object lives, so it is declared outside the loop
    // and covers every print in it.
    zk::print::PrintOutputSlot::Scope<BenchSerialLetters::PdfViewer> viewer(
        reg.dir.filePath(QStringLiteral("liste.pdf")));
    for (auto _ : state) {
        zk::print::PrintEngine pp;
        benchmark::DoNotOptimize(zk::adressdruck::AdressListeDrucken(pp, *reg.adr, reg.alle, {}, {}, true));
    }
}
// One pass a run, and five runs of the whole function, so the report can show how far the times
// spread.
BENCHMARK(BM_PortraitListToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

static void BM_PortraitListTextsDirectly(benchmark::State& state) {
    D::Register& reg = D::DasRegister();
    zk::print::PrintOutputSlot::Scope<BenchSerialLetters::PdfViewer> viewer(
        reg.dir.filePath(QStringLiteral("direkt.pdf")));
    // The record numbers of the list's rows, taken before the timed loop.
    QList<qint32> saetze;
    for (const auto& z : reg.alle) saetze << z.satzNr;
    for (auto _ : state) {
        zk::print::PrintEngine pp;
        pp.LeftMargin(0);
        // The same page template and settings as the list.
        QString vorlage, firma, kopf = QStringLiteral(" "), bez1, bez2;
        BIBModul01::PPDruckEinstellungen(pp, 1, QString());
        BIBModul01::DruckKopfVorlage(pp, QStringLiteral("Adressliste"), QString(), vorlage, firma, kopf, bez1,
                                     bez2, 1);
        pp.StartDoc(1, 1, QStringLiteral("Adressliste"), QStringLiteral("H"), 0);
        pp.SetFont(std::nullopt, 10);
        GLTyp::ADRSatz s;
        for (const qint32 satz : saetze) {
            // A record that cannot be read is skipped before anything is printed for it, so it
            // leaves no gap on the page.
            if (!reg.adr->ReadRecord(satz, s)) continue;
            // Asked for once an entry, ahead of its first text, and not again between its two
            // lines.
            pp.NeedSpace(100);
            // An entry has two lines: match code, name and street at 0, 250 and 1050, then second
            // name and town at 250 and 1050. The last argument is true on the text that ends a
            // line.
            pp.PrintText(0, s.Nr.trimmed(), 1, false);
            pp.PrintText(250, s.Nam1.trimmed(), 1, false);
            pp.PrintText(1050, s.Str.trimmed(), 1, true);
            pp.PrintText(250, s.Nam2.trimmed(), 1, false);
            pp.PrintText(1050, s.PLZ.trimmed() + QLatin1Char(' ') + s.Ort.trimmed(), 1, true);
            pp.MoveDown(10);
            // Both ends take the same height, so the line is level across the page width.
            pp.DrawLine(0, pp.GetY(4), pp.GetPageWidth(), pp.GetY(4), 4);
            pp.MoveDown(10);
        }
        // Finishing the document is inside the timed loop, as it is part of printing the list.
        benchmark::DoNotOptimize(pp.EndDoc());
    }
}
BENCHMARK(BM_PortraitListTextsDirectly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is made, so this must come first;
    // offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before fonts are used and stay until the last benchmark
    // has run. It takes Qt's own arguments out of argv before the benchmark library reads the
    // rest.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
