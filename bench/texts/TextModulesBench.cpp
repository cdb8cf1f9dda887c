// The text-module library under load: the search dialog's opening over
// 20,000 modules (every directory record read, the list filled into the
// grid's rows, the preview of the active module read and laid out) and a
// two-word search, against one sequential read of the directory records
// through the storage layer; and the font change of 2,000 module texts of
// about 4 KB, against reading, converting and writing the same texts
// directly. The libraries are made here in temporary folders.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/records/TextModuleRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridModel.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"
#include "texts/core/TBListeLogik.h"
#include "texts/core/TBSucheLogik.h"
#include "texts/core/TextbausteinDateien.h"

namespace TextModulesBenchDetail {

using zk::texts::TextbausteinDateien;

// The literals are UTF-8 ("Tür"), so each use goes through fromUtf8. The uses index with % 8, so
// the list must keep eight entries.
const char* const kWoerter[] = {"Mauerwerk", "Haus", "Dach", "Fenster", "Tür", "Estrich", "Putz", "Fliesen"};

// A directory of `anzahl` modules written in one go, sorted by number; the
// first `mitText` modules get a text of about `textLaenge` bytes of RTF.
struct Bibliothek {
    // Removes the folder when the struct is destroyed, so a Bibliothek must outlive each
    // TextbausteinDateien opened on its prefix.
    QTemporaryDir dir;
    QString praefix;
    // Stays false until the directory is completely written and falls back to false when a text
    // cannot be written; the benchmarks check it before they open the library.
    bool gebaut = false;

    // Works in two steps: the directory goes out as one block of bytes through a raw channel, then
    // the texts are added through TextbausteinDateien. `mitText` must not exceed `anzahl`, since
    // the second step reads the records 2 to mitText + 1.
    Bibliothek(int anzahl, int mitText, int textLaenge) {
        praefix = dir.filePath(QStringLiteral("Textbausteine"));
        QString tbv = praefix + QStringLiteral(".TBV");
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        if (!BIBModul01::DB_Open(tbv, 101, kanal, letzter, offen)) return;
        QByteArray bytes;
        bytes.reserve(qsizetype(anzahl) * 128);
        for (int i = 0; i < anzahl; ++i) {
            GLTyp::TBVSatz s;
            GLTyp::TBVSatzLeeren(s);
            // Zero-padding makes the order as text equal to the order by number; i = 9 gives
            // "000010" plus four blanks.
            s.Nr = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')).leftJustified(10);
            // The two words run through all 64 pairs and then repeat: i = 12 gives "Tür Haus 12",
            // i = 33 "Haus Tür 33".
            s.Bez = QStringLiteral("%1 %2 %3")
                        .arg(QString::fromUtf8(kWoerter[i % 8]), QString::fromUtf8(kWoerter[(i / 8) % 8]))
                        .arg(i)
                        .leftJustified(30);
            for (int f = 0; f < 7; ++f) s.Verwendung[size_t(f)] = -1;
            bytes += s.toBytes();
        }
        // Offset 128 leaves record 1 alone, so module i lies in record i + 2 and the last record
        // is anzahl + 1: 20,000 modules fill the records 2 to 20001. The index is set only once
        // the bytes are written.
        gebaut = zk::storage::PutBytes(kanal, 128, bytes).ok() && BIBModul01::DB_PutIndex(anzahl + 1, kanal);
        BIBModul01::DB_Close(kanal, offen);
        if (!gebaut || mitText == 0) return;
        TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen, praefix);
        QString absatz;
        // Adds whole words until the length is reached, so the paragraph can end slightly longer.
        // The words 0, 7, 14 and so on are followed by a bold group, which gives the texts more
        // than one character format.
        for (int w = 0; absatz.size() < textLaenge; ++w)
            absatz += QString::fromUtf8(kWoerter[w % 8]) +
                      (w % 7 == 0 ? QStringLiteral(" {\\b fett} ") : QStringLiteral(" "));
        // With these words the cut at 200 characters falls after the "M" of a "Mauerwerk", outside
        // a bold group, so the braces stay balanced. Another word list or cut length can split a
        // group.
        const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + absatz +
                            QStringLiteral("\\par ") + absatz.left(200) + QStringLiteral("\\par}");
        for (int r = 2; r < 2 + mitText; ++r) {
            GLTyp::TBVSatz s = *d.satz(r);
            QList<qint32> bloecke(TextbausteinDateien::kBlockListe, 0);
            qint32 txPtr = 0;
            if (!d.textSchreiben(s.Nr, rtf, bloecke, txPtr)) {
                gebaut = false;
                return;
            }
            // A copy, so that the call cannot move the loop counter.
            qint32 satzNr = r;
            (void)d.aendern(satzNr, s.Nr, [txPtr](GLTyp::TBVSatz& t) {
                t.TxPtr = txPtr;
                return true;
            });
        }
    }
};

// Built once, on the first call, and shared by the benchmarks of reading, opening and searching.
// They call it ahead of their timed loops, so building is not measured. Only the records 2 to 21
// have a text.
Bibliothek& Gross() {
    static Bibliothek b(20000, 20, 2000);
    return b;
}

// Shared by FontChange and DirectConversion, which both rewrite its texts: the second one to run
// starts from what the first one left.
Bibliothek& MitTexten() {
    static Bibliothek b(2000, 2000, 4000);
    return b;
}

}  // namespace TextModulesBenchDetail

namespace TextModulesBench {

namespace BenchD = TextModulesBenchDetail;
using BenchD::TextbausteinDateien;

void SequentialRead(benchmark::State& state) {
    BenchD::Bibliothek& b = BenchD::Gross();
    if (!b.gebaut) return state.SkipWithError("the library could not be written");
    TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen, b.praefix);
    QByteArray satz(128, '\0');
    for (auto _ : state) {
        qint64 summe = 0;
        for (qint32 r = 2; r <= d.letzterSatz(); ++r) {
            (void)zk::storage::GetRecord(d.verzeichnisKanal(), r, satz);
            // Uses a byte of each record so that the sum passed to DoNotOptimize depends on the
            // reads.
            summe += satz.at(0);
        }
        benchmark::DoNotOptimize(summe);
    }
    // Records start at 2, so the count is one less than the last record's number.
    state.counters["records"] = d.letzterSatz() - 1;
}

void SearchDialogOpening(benchmark::State& state) {
    BenchD::Bibliothek& b = BenchD::Gross();
    if (!b.gebaut) return state.SkipWithError("the library could not be written");
    for (auto _ : state) {
        // Created inside the loop, so opening the files is part of each measured pass.
        TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen, b.praefix);
        TBSucheLogik l;
        // "000010" is the number of module i = 9 in record 11, one of the twenty that have a text.
        l.fuellen(d, QStringLiteral("XXXXXXX"), QStringLiteral("000010"));
        zk::grid::GridModel g;
        g.setMaxCols(4);
        g.setMaxRows(int(l.zeilen().size()));
        for (int r = 1; r <= int(l.zeilen().size()); ++r) {
            // Grid rows count from 1, the list from 0.
            const TBSucheLogik::Zeile& z = l.zeilen()[size_t(r - 1)];
            g.setText(1, r, z.nr);
            g.setText(2, r, z.bez);
            g.setText(3, r, QString::number(z.saNr));
            g.setText(4, r, QString::number(z.txPtr));
        }
        QTextDocument vorschau;
        zk::rtf::Read(zk::ToAnsi(l.vorschau(d, l.aktiveZeile())), vorschau);
        benchmark::DoNotOptimize(vorschau.characterCount());
    }
}

void TwoWordSearch(benchmark::State& state) {
    BenchD::Bibliothek& b = BenchD::Gross();
    if (!b.gebaut) return state.SkipWithError("the library could not be written");
    TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen, b.praefix);
    TBSucheLogik l;
    // Filled once before the loop; the figure covers only allesAnzeigen and the search.
    l.fuellen(d, QStringLiteral("XXXXXXX"), QString());
    for (auto _ : state) {
        l.allesAnzeigen();
        l.wortSuche(QStringLiteral("HAUS TÜR"));
        benchmark::DoNotOptimize(l.aktiveZeile());
    }
}

void FontChange(benchmark::State& state) {
    BenchD::Bibliothek& b = BenchD::MitTexten();
    if (!b.gebaut) return state.SkipWithError("the library could not be written");
    // A global setting, which keeps pointing to this library after the benchmark ends.
    zk::folderSettings().gTextbausteinPf = b.praefix;
    TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen, b.praefix);
    TBListeLogik l(d);
    // Odd passes set Times New Roman, even ones Arial, so successive passes in a loop never ask
    // for the same font twice running.
    int lauf = 0;
    for (auto _ : state) {
        const QStringList uebergangen =
            l.schriftAendern(++lauf % 2 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"));
        if (!uebergangen.isEmpty()) state.SkipWithError("modules were left out");
    }
    // Must match the module count in MitTexten.
    state.counters["texts"] = 2000;
}

// The same work without the directory's checks: each text read, converted
// and written, its first block written into the record by number.
void DirectConversion(benchmark::State& state) {
    BenchD::Bibliothek& b = BenchD::MitTexten();
    if (!b.gebaut) return state.SkipWithError("the library could not be written");
    TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen, b.praefix);
    int lauf = 0;
    for (auto _ : state) {
        const QString schrift = ++lauf % 2 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial");
        for (qint32 r = 2; r <= d.letzterSatz(); ++r) {
            GLTyp::TBVSatz s = *d.satz(r);
            QString text;
            QList<qint32> bloecke;
            d.textLesen(s, text, bloecke);
            QTextDocument doc;
            zk::rtf::Read(zk::ToAnsi(text), doc);
            QTextCursor alles(&doc);
            alles.select(QTextCursor::Document);
            // Only the font families are set, so merging this format over the whole document
            // leaves other properties, such as bold, as they were.
            QTextCharFormat f;
            f.setFontFamilies({schrift});
            alles.mergeCharFormat(f);
            // Sets s.TxPtr, so the record can be written only after this call.
            d.textSchreiben(s.Nr, zk::FromAnsi(zk::rtf::Write(doc)), bloecke, s.TxPtr);
            (void)zk::storage::PutRecord(d.verzeichnisKanal(), r, s.toBytes());
        }
    }
    state.counters["texts"] = 2000;
}

}  // namespace TextModulesBench

// SequentialRead is the floor for the two benchmarks after it, DirectConversion the one for
// FontChange.
BENCHMARK(TextModulesBench::SequentialRead)->Unit(benchmark::kMillisecond);
BENCHMARK(TextModulesBench::SearchDialogOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(TextModulesBench::TwoWordSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(TextModulesBench::FontChange)->Unit(benchmark::kMillisecond);
BENCHMARK(TextModulesBench::DirectConversion)->Unit(benchmark::kMillisecond);

// QTextDocument needs a QGuiApplication; the offscreen platform needs no
// display.
int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform while it is constructed. A
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes the flags it knows out of argv and lowers argc; whatever is left over ends the program
    // with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Qt gets just the program name. QGuiApplication keeps a reference to this count, so it must
    // live as long as `app`.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
