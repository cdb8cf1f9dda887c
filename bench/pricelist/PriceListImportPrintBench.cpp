// The cooperative import and the price-list printout, each against the work
// it cannot do without.
//
// Import: a 20,000-line price-maintenance file into a list of 20,000
// articles, half of the lines new articles, against reading the file once
// and reading and writing the list's 20,000 records once. Print: layout 1
// over 10,000 articles with three-line long texts, recorded without the
// viewer, against the same engine calls made directly with the texts at
// hand. The files are made here, from fixed patterns, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchPriceLists.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/PreislisteDruck.h"
#include "pricelist/core/Zk4BGImpLogik.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

namespace PriceListImportPrintBenchDetail {

namespace P = zk::pricelist;

// Used both for the articles in the list and for the lines in the price file. The list holds the
// even numbers 00000000 to 00039998 and the file 00000000 to 00019999, so 10,000 lines meet an
// existing article and 10,000 bring a new one.
constexpr int kArtikel = 20000;
constexpr int kDruckArtikel = 10000;

// Pads to eight digits, so 42 becomes "00000042". The fixed width keeps the columns of the price
// file in place.
QString Nummer(int i) { return QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')); }
// Depends on the number alone, so an article in both the list and the file has the same text in
// both. Number 100 gives "KUPFERROHR 3 MM".
QString Text(int i) { return QStringLiteral("KUPFERROHR %1 MM").arg(i % 97); }

struct Import {
    QTemporaryDir dir;
    // ziel carries no extension, unlike the other two paths, because frisch() needs it for both
    // the .ZMP and the .ZMF file.
    QString vorlage, ziel, datei;
    // Stays false until both files are written. The benchmarks test it and skip with an error
    // instead of timing a missing list.
    bool built = false;

    Import() {
        vorlage = dir.filePath(QStringLiteral("Vorlage.ZMP"));
        ziel = dir.filePath(QStringLiteral("Ziel"));
        datei = dir.filePath(QStringLiteral("PREISE.DAT"));
        // The list: even numbers; the file: every number from 0, so half are new.
        const QByteArray zmp = BenchPriceLists::ZmpBytes(kArtikel, QString(), [](int i, GLTyp::PLSatz& s) {
            s.ArtNr = Nummer(2 * i);
            s.ArtBez = Text(2 * i);
            s.EH = QStringLiteral("M");
            s.So = 1;
        });
        // The one line that starts with "0"; the article lines after it start with "1".
        QByteArray f = "0ARGE 2.00 Baugenossenschaft Muster  Zk2       \r\n";
        for (int i = 0; i < kArtikel; ++i) {
            // Fixed columns: 1 character of line type, 8 of number, 60 of text, 2 of unit, 10 of
            // price, 46 blanks and 10 of date, 137 in all before the line end. The longest text
            // has 16 characters, so the padding holds and nothing shifts.
            QByteArray z = "1" + Nummer(i).toLatin1() + Text(i).toLatin1().leftJustified(60, ' ') + "M ";
            z +=
                QByteArray::number(1000 + i).rightJustified(10, ' ') + QByteArray(46, ' ') + "15.03.2026\r\n";
            f += z;
        }
        built = BenchPriceLists::WriteFile(vorlage, zmp) && BenchPriceLists::WriteFile(datei, f);
    }
    // Puts the target back to the untouched template, since an import changes the list and a
    // second run would find no new articles. The removal has to come first, as QFile::copy does
    // not overwrite an existing file. Removing a file that is not there fails without harm, as on
    // the first run.
    bool frisch() const {
        QFile::remove(ziel + QStringLiteral(".ZMP"));
        QFile::remove(ziel + QStringLiteral(".ZMF"));
        return QFile::copy(vorlage, ziel + QStringLiteral(".ZMP"));
    }
};

// Built at the first call and shared by both import benchmarks. The temporary folder lives until
// the program ends.
Import& TheImport() {
    static Import i;
    return i;
}

}  // namespace PriceListImportPrintBenchDetail

static void BM_CooperativeImport20000(benchmark::State& state) {
    namespace D = PriceListImportPrintBenchDetail;
    // Called ahead of the loop, so making the files is not timed.
    D::Import& im = D::TheImport();
    if (!im.built) return state.SkipWithError("no files");
    for (auto _ : state) {
        // Copying the template is set-up, so the clock stands still for it.
        state.PauseTiming();
        if (!im.frisch()) return state.SkipWithError("no copy");
        state.ResumeTiming();
        // A new object for each run, so nothing held in it passes from one run to the next.
        Zk4BGImpLogik l;
        // Returns false for whatever texts it is given, so the import runs without a user to ask.
        l.bezeichnungUebernehmen = [](const QString&, const QString&) { return false; };
        const auto e = l.einlesen({im.datei, im.ziel + QStringLiteral(".ZMP"), false});
        // The converted message is a temporary that lives until the end of this statement, long
        // enough for the call that reads it.
        if (!e.ok) return state.SkipWithError(e.meldung.toUtf8().constData());
    }
}
BENCHMARK(BM_CooperativeImport20000)->Unit(benchmark::kMillisecond);

// The floor: the file read once, the list's records read and written once.
static void BM_ReadFileAndListOnce(benchmark::State& state) {
    namespace D = PriceListImportPrintBenchDetail;
    D::Import& im = D::TheImport();
    if (!im.built) return state.SkipWithError("no files");
    for (auto _ : state) {
        state.PauseTiming();
        // The records go back unchanged, yet the copy is renewed so that both benchmarks start
        // from a freshly copied list.
        if (!im.frisch()) return state.SkipWithError("no copy");
        state.ResumeTiming();
        QFile f(im.datei);
        if (!f.open(QIODevice::ReadOnly)) return state.SkipWithError("no file");
        // Every line ends in a line feed, so the split gives 20,002 parts: the first line, 20,000
        // articles and an empty rest.
        const QList<QByteArray> zeilen = f.readAll().split('\n');
        // Keeps the compiler from dropping work whose result is not used otherwise.
        benchmark::DoNotOptimize(zeilen.size());
        QString pfad = im.ziel + QStringLiteral(".ZMP");
        qint16 k = 0;
        qint32 last = 0;
        bool w = false;
        if (!BIBModul01::DB_Open(pfad, 103, k, last, w)) return state.SkipWithError("no list");
        QByteArray b;
        bool ok = true;
        // Articles start at record 2. The first failed read or write ends the loop through ok.
        for (qint32 n = 2; n <= last && ok; ++n) {
            b.clear();
            ok = zk::storage::GetRecord(k, n, b).ok() && zk::storage::PutRecord(k, n, b).ok();
        }
        // Closed before ok is tested, so a failed record does not leave the channel open.
        BIBModul01::DB_Close(k, w);
        if (!ok) return state.SkipWithError("a record could not be read or written");
    }
}
BENCHMARK(BM_ReadFileAndListOnce)->Unit(benchmark::kMillisecond);

namespace PriceListImportPrintBenchDetail {

// RTF with three paragraphs parted by \par. The escapes \'fc and \'df are the ANSI codes of u
// umlaut and sharp s, which keeps the source plain ASCII.
const QString kLangtext = QStringLiteral(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 Kupferrohr halbhart in Stangen zu "
    "f\\'fcnf Metern, "
    "blank gezogen nach Norm, geliefert in Bunden.\\par Zweite Zeile mit den Ma\\'dfen und dem Gewicht je "
    "Meter."
    "\\par Dritte Zeile mit dem Hinweis auf die Lagerung.}");

struct Druckliste {
    QTemporaryDir dir;
    QString prefix;
    bool built = false;
    // Writes the text chains first and the article records second, because each record stores
    // where its chain starts. An early return leaves built false.
    Druckliste() {
        prefix = dir.filePath(QStringLiteral("Druck"));
        QList<qint32> koepfe;
        {
            QString zmf = prefix + QStringLiteral(".ZMF");
            qint16 k = 0;
            qint32 h = 0;
            bool w = false;
            if (!BIBModul01::DB_Open(zmf, 201, k, h, w)) return;
            for (int i = 0; i < kDruckArtikel; ++i) {
                // A fresh block list and a fresh copy of the text for each article, so nothing
                // left in them by one call reaches the next.
                QList<qint32> b(100, 0);
                QString t = kLangtext;
                (void)BIBModul01::DB_TextLines(
                    2, P::kTextZeile, QStringLiteral("T"),
                    P::KettenSchluessel(QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'))), k, h, b, t,
                    32);
                // Entry i belongs to article i; the record's PtrTx is filled from it below.
                koepfe << b[1];
            }
            BIBModul01::DB_Close(k, w);
        }
        const QByteArray bytes =
            BenchPriceLists::ZmpBytes(kDruckArtikel, QString(), [&](int i, GLTyp::PLSatz& s) {
                // The same pattern as the key of the text chain above, such as A000042; the two
                // must change together.
                s.ArtNr = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
                s.ArtBez = Text(i);
                s.EH = QStringLiteral("STK");
                s.Lo = i % 50;
                s.So = 2.5;
                s.PtrTx = koepfe.value(i);
            });
        built = BenchPriceLists::WriteFile(prefix + QStringLiteral(".ZMP"), bytes);
    }
};

Druckliste& TheDruckliste() {
    static Druckliste d;
    return d;
}

}  // namespace PriceListImportPrintBenchDetail

static void BM_PrintLayout1With10000Articles(benchmark::State& state) {
    namespace D = PriceListImportPrintBenchDetail;
    namespace P = zk::pricelist;
    D::Druckliste& d = D::TheDruckliste();
    if (!d.built) return state.SkipWithError("no list");
    // The prefix without extension, from which both file names are formed below.
    zk::currentProject().gPreisliste = d.prefix;
    // Layout 1 with its option flags. Legende() writes out the heads for just this choice, so a
    // change here needs the same change there.
    P::PreislisteDruckAuftrag a{
        1, {true, false, false, true, true, false, true, false, false, false}, {}, {}, 3};
    for (auto _ : state) {
        // Opening and closing both files lies inside the timed loop and counts as part of the
        // printout.
        QString zmp = d.prefix + QStringLiteral(".ZMP"), zmf = d.prefix + QStringLiteral(".ZMF");
        P::PreislisteKanaele k;
        bool w1 = false, w2 = false;
        BIBModul01::DB_Open(zmp, 102, k.zmp, k.zmpLetzter, w1);
        BIBModul01::DB_Open(zmf, 202, k.zmf, k.zmfHoechster, w2);
        zk::print::PrintEngine pp;
        P::PreislisteDrucken(pp, a, k);
        benchmark::DoNotOptimize(pp.Document().pages.size());
        // Reported here and in the direct benchmark, so that the two page counts can be compared.
        // Each run overwrites the value.
        state.counters["pages"] = double(pp.Document().pages.size());
        BIBModul01::DB_Close(k.zmf, w2);
        BIBModul01::DB_Close(k.zmp, w1);
    }
}
BENCHMARK(BM_PrintLayout1With10000Articles)->Unit(benchmark::kMillisecond);

namespace PriceListImportPrintBenchDetail {

// The legend of layout 1 at a page end, its heads written out for the
// printout's options (discount with its group, goods group and cost type,
// purchase price; no supplier's price).
void Legende(zk::print::PrintEngine& pp) {
    pp.SetFont(zk::printSettings().glPPFont, 8, false, false, true);
    pp.SetY(10, 2);
    const double w = pp.GetPageWidth();
    // Fixes the arguments that all heads share, leaving position, text and alignment.
    const auto t = [&pp](double x, const char* s, int al) {
        pp.PrintText(x, QString::fromUtf8(s), al, false, -1, 0, QString());
    };
    constexpr int L = 1, R = 2;
    pp.SetFont(std::nullopt, 7);
    // Columns on the right are placed from the page width w and so follow the right edge; a
    // right-aligned head ends at its x.
    t(0, "Art. Nr.", L), t(300, "Artikelbezeichnung", L), t(w - 300, "EH", L), t(w, "Datum", R);
    pp.NewLine(1.0);
    t(500, "Lohn", R), t(800, "Sonstiges", R), t(1100, "Listenpreis", R);
    t(w - 420, "RGr", R), t(w - 230, "Rabatt in %", R), t(w, "VK-Preis", R);
    pp.NewLine(1.0);
    t(800, "Warengruppennummer", R), t(1100, "Kostenartennummer", R);
    t(w, "EK-Preis", R);
}

}  // namespace PriceListImportPrintBenchDetail

// The floor: the same engine calls with every text at hand (the page
// template, the user's settings and the legend at every page end included).
static void BM_SameEngineCallsDirectly(benchmark::State& state) {
    namespace D = PriceListImportPrintBenchDetail;
    // The list is made before the timed loop; the loop prints its texts.
    const QString prefix = D::TheDruckliste().prefix;
    for (auto _ : state) {
        zk::print::PrintEngine pp;
        pp.LeftMargin(100);
        zk::printSettings().gLegende = QStringLiteral("Leg_Zk4PR_01");
        // Registered before StartDoc, so the legend is in place for the first page end too.
        pp.AddEndPageHandler([&pp](int) { D::Legende(pp); });
        QString vorlage = QStringLiteral("Standard_02"), firma, kopfText, projBez1 = prefix, projBez2;
        BIBModul01::DruckKopfVorlage(pp, QStringLiteral("Preisliste"), QString(), vorlage, firma, kopfText,
                                     projBez1, projBez2, 1);
        BIBModul01::PPDruckEinstellungen(pp, -1, QString());
        pp.StartDoc(3, 1, QString(), QStringLiteral("H"), 0);
        pp.SetFont(QStringLiteral("Arial"), 10, false, false, false, 0);
        const double w = pp.GetPageWidth();
        for (int i = 0; i < D::kDruckArtikel; ++i) {
            // Room is asked for twice per article, before the head row and again before the long
            // text.
            pp.NeedSpace(100);
            pp.SetFont(std::nullopt, 10, true);
            pp.PrintText(0, QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0')), 1, false, -1, 0);
            pp.PrintText(300, D::Text(i), 1, false, -1, 0);
            pp.PrintText(1550, QStringLiteral("STK"), 1, false, -1, 0);
            pp.SetFont(std::nullopt, std::nullopt, false);
            // The text is empty, but the call stays because the engine calls are what is measured.
            // The true ends the row.
            pp.PrintText(w, QString(), 2, true, -1, 0);
            pp.NeedSpace(100);
            pp.SetFont(std::nullopt, 8, std::nullopt, std::nullopt, true);
            pp.PrintText(0, QStringLiteral("Langtext"), 1, false, -1, 0);
            pp.SetFont(std::nullopt, 10, std::nullopt, std::nullopt, false);
            pp.IndentRight(-20);
            pp.PrintRTF(0, D::kLangtext);
            // Fixed texts stand in for the amounts, so no number formatting or record access
            // enters the floor.
            for (double x : {500.0, 800.0, 1100.0, 1300.0, 1500.0})
                pp.PrintText(x, QStringLiteral("12,50"), 2, false, -1, 0);
            pp.PrintText(w, QStringLiteral("12,50"), 2, true, -1, 0);
            for (double x : {800.0, 1100.0, 1500.0}) pp.PrintText(x, QStringLiteral("7"), 2, false, -1, 0);
            pp.PrintText(w, QString(), 2, false, -1, 0);
            // The row above was printed without ending it, so the line is advanced here before the
            // rule is drawn.
            pp.NewLine(1.0);
            pp.MoveDown(15);
            pp.DrawHLine(1, 0, 0, 0, 4);
            pp.MoveDown(15);
        }
        pp.EndDoc();
        benchmark::DoNotOptimize(pp.Document().pages.size());
        state.counters["pages"] = double(pp.Document().pages.size());
    }
}
BENCHMARK(BM_SameEngineCallsDirectly)->Unit(benchmark::kMillisecond);

// Fonts need a QGuiApplication; the offscreen platform needs no display.
int main(int argc, char** argv) {
    // A platform set by the user is kept. This must come before the QGuiApplication, which reads
    // the variable when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    // Qt sees just the program name. QGuiApplication keeps a reference to this count, so the
    // variable must outlive app.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
