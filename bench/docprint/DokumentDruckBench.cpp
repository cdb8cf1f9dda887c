// 2,000 invoice positions in one print run (three marked invoices of 999,
// 999 and 2 positions, each closed by its grand total) through the document
// printer to PDF, with the letterheads of every page and without, against
// the floor: the same position lines (texts, fonts, page breaks) drawn
// straight onto a QPdfWriter with QPainter. The goal is within 2 times.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DruckAuswahlListe.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintFonts.h"

namespace DokumentDruckBenchDetail {

// Positions per invoice, 999 + 999 + 2 = 2,000. The fixture adds one total record to each, so the
// longest invoice has 1,000 records. The print run fills exactly three grid rows by hand, so
// another number of invoices here needs a change there too.
constexpr int kRechnungen[] = {999, 999, 2};

QString Text(int i) { return QStringLiteral("Wandfliesen 30/60 verlegen %1").arg(i); }
// Quantities repeat every 40 positions: i = 1 gives 3.0, i = 39 gives 60.0 and i = 40 starts over
// at 1.5. Printer and floor both take them from here, so they print the same numbers.
double Menge(int i) { return 1.5 * (i % 40 + 1); }

GLTyp::PosSatz Position(int i) {
    GLTyp::PosSatz p;
    modZk4_01::PositionLeeren(p);
    p.ArtNr = QStringLiteral("%1").arg(i);
    // The text is padded with blanks to 43 characters; position 999 has 30 characters of text and
    // gets 13 blanks.
    p.ArtBez = Text(i).leftJustified(43);
    p.Mg = Menge(i);
    p.EP = 12.35;
    p.EH = QStringLiteral("m2  ");
    p.ZTyp = QStringLiteral("  ");
    return p;
}

// The project of the three invoices, and the letterheads.
struct Projekt {
    QTemporaryDir dir;
    QString basis, koepfe, leer;
    // Stays false on every early return of the constructor and turns false at the first failed
    // write; the print run checks it before it starts.
    bool ok = false;

    Projekt() {
        basis = dir.filePath(QStringLiteral("Bau"));
        // The slash at the end matters, because file names are appended to this path without a
        // separator.
        koepfe = dir.filePath(QStringLiteral("Koepfe/"));
        leer = dir.filePath(QStringLiteral("Leer/"));
        QDir().mkpath(koepfe);
        QDir().mkpath(leer);
        // Each letterhead part carries its own name and the same placeholders in angle brackets.
        // The second folder stays empty, which is what makes the run without letterheads.
        for (const char* teil : {"KOPF1", "FUSS1", "KOPF2", "FUSS2"}) {
            QFile f(koepfe + QStringLiteral("Zk4_R%1.RTF").arg(QLatin1String(teil)));
            if (!f.open(QIODevice::WriteOnly)) return;
            f.write(QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + teil +
                    " Rechnung <NR> vom <DATUM>\\par <RNAME1>\\par <RSTRASSE>\\par Seite <SNR>\\par}");
        }
        const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung);
        QString kp = basis + QStringLiteral(".Z5R"), fp = basis + QStringLiteral(".Z5F");
        qint16 k = 0, f = 0;
        qint32 last = 0, hoechster = 0;
        bool ko = false, fo = false;
        if (!BIBModul01::DB_Open(kp, 100, k, last, ko) || !BIBModul01::DB_Open(fp, 200, f, hoechster, fo))
            return;
        ok = true;
        int r = 0;
        for (const int n : kRechnungen) {
            QString nr = QStringLiteral("R%1").arg(++r);
            // Index 0 stays unused, 1 to n hold the positions and n + 1 the grand total. For n = 2
            // that is four elements, with the total at index 3.
            QList<GLTyp::PosSatz> pos(n + 2);
            for (int i = 1; i <= n; ++i) pos[i] = Position(i);
            pos[n + 1] = Position(0);
            pos[n + 1].ZTyp = QStringLiteral("SG");
            // Has to reach index 1,000 for the longest invoice, since the block numbers count from
            // 1 like the positions. Entry 1 later goes into the header as the start of the
            // positions.
            QList<qint32> b(1002, 0);
            qint16 anzahl = qint16(n + 1);
            ok = ok && modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("R"), nr.leftJustified(10), f,
                                                           hoechster, pos, b, anzahl)
                           .ok;
            QList<QVariant> opt(31);
            qint32 start = 0;
            // Called before the two entries are changed, so that nothing it puts into the options
            // can overwrite them. The block number in start is 0 here, as the invoice has no
            // options yet.
            ok = ok && modZk4_01::DruckOptionenLesenSchreiben(1, start, f, hoechster, opt);
            // The explicit qint16 keeps the variant a 16-bit number; a plain -1 would make it an
            // int.
            opt[1] = QVariant::fromValue<qint16>(-1);
            opt[3] = QVariant::fromValue<qint16>(-1);
            ok = ok && modZk4_01::DruckOptionenLesenSchreiben(2, start, f, hoechster, opt);
            qint32 satz = 0;
            bool done = false;
            QString key = nr;
            // Supplies the record number under which the header is written below, so the key has
            // to come first. Both the return value and done must be true.
            ok = ok && BIBModul01::DB_InsertKey(kp, key, info.schluesselArt, k, last, satz, done) && done;
            modZk4_01::DokumentKopf kopf = modZk4_01::DokumentKopf::Leer(info);
            kopf.setText(modZk4_01::KopfRolle::Nr, nr);
            kopf.setText(modZk4_01::KopfRolle::Titel, QStringLiteral("Rechnung"));
            kopf.setI32(modZk4_01::KopfRolle::Datum, 16800);
            kopf.setF64(modZk4_01::KopfRolle::Mwst, 20);
            kopf.setText(kopf.feld(std::string_view("RAdr1")), QStringLiteral("Huber Bau GmbH"));
            kopf.setText(kopf.feld(std::string_view("RStr")), QStringLiteral("Hauptstraße 1"));
            // The header points to the positions and the print options by block number, so both
            // have to be saved before it is filled.
            kopf.setI32(modZk4_01::KopfRolle::Positionen, b.at(1));
            kopf.setI32(modZk4_01::KopfRolle::DruckOptionen, start);
            ok = ok && zk::storage::PutRecord(k, satz, kopf.bytes()).ok();
        }
        BIBModul01::DB_Close(f, fo);
        BIBModul01::DB_Close(k, ko);
        // The base path without an extension. The print run doesn't set the project itself and
        // relies on the fixture having been built.
        zk::currentProject().gProjekt = basis;
    }
};

Projekt& DasProjekt() {
    // Built on the first call and kept until the program ends, so both benchmarks print the same
    // files and the temporary folder outlives them.
    static Projekt p;
    return p;
}

void Lauf(benchmark::State& state, bool briefkopf) {
    // Fetched ahead of the timed loop, so writing the project isn't measured.
    Projekt& p = DasProjekt();
    if (!p.ok) {
        state.SkipWithError("project not written");
        return;
    }
    // The sole difference between the two benchmarks. The setting is global, so every run has to
    // set it anew.
    zk::folderSettings().glZk4DrckKopfPfad = briefkopf ? p.koepfe : p.leer;
    const QString datei = p.dir.filePath(QStringLiteral("lauf.pdf"));
    std::size_t seiten = 0;
    for (auto _ : state) {
        zk::grid::GridModel liste;
        liste.setMaxCols(12);
        liste.setMaxRows(3);
        for (int r = 1; r <= 3; ++r) {
            // Must match the keys R1 to R3 that the fixture wrote.
            liste.setText(1, r, QStringLiteral("R%1").arg(r));
            liste.setMarked(r, true);
        }
        zk::docprint::Zk4DruckenCls druck;
        druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), modZk4_01::DokumentArt::Rechnung, true,
                            false, false);
        if (!druck.PPSaveDocumentAsPDF(datei)) state.SkipWithError("PDF not written");
        seiten = druck.PP()->Document().pages.size();
    }
    state.counters["pages"] = double(seiten);
}

void MitBriefkopf(benchmark::State& state) { Lauf(state, true); }
void OhneBriefkopf(benchmark::State& state) { Lauf(state, false); }

// The same position lines drawn straight: per position its number, text,
// quantity and unit, price and amount, a new page when the body is full.
void Floor(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("floor.pdf");
    const zk::print::PrintFontSpec schrift =
        zk::print::PrintFonts::Resolved({.requested = "Arial", .size = 10.0});
    for (auto _ : state) {
        QPdfWriter writer(file);
        // Resolution and margins are set before the painter starts. With no margins the origin is
        // the paper's corner, so the body's 200 and 400 count from the paper's edge.
        writer.setResolution(zk::print::kUnitsPerInchDpi);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const QFont font = zk::print::PrintFonts::ToQFont(schrift, 1.0);
        // Measured against the writer, so that text widths come in the same units as the drawing
        // coordinates.
        const QFontMetricsF metrics(font, &writer);
        painter.setFont(font);
        const double left = 200, lineHeight = zk::print::PrintFonts::LineHeight(schrift);
        const double top = 400, bottom = 2700;
        // Draws text so that it ends at column x: with x = 1120 and a width of 80 it begins at 200
        // + 1120 - 80 = 1240.
        const auto rechts = [&](double x, const QString& t, double y) {
            painter.drawText(QPointF(left + x - metrics.horizontalAdvance(t), y), t);
        };
        // A new writer already has its first page open, so the count begins at 1 and the first
        // invoice asks for no new page.
        int seiten = 1;
        bool erste = true;
        for (const int n : kRechnungen) {
            if (!erste) {
                writer.newPage();
                ++seiten;
            }
            erste = false;
            double y = top;
            for (int i = 1; i <= n; ++i) {
                // Tested before drawing, so no line passes the bottom. With a line height of 50,
                // 46 lines would fill 400 to 2700 exactly and the 47th would open a page.
                if (y + lineHeight > bottom) {
                    writer.newPage();
                    ++seiten;
                    y = top;
                }
                // drawText takes the baseline, while y is the top of the line.
                const double base = y + zk::print::PrintFonts::Ascent(schrift);
                painter.drawText(QPointF(left, base), QString::number(i));
                painter.drawText(QPointF(left + 300, base), Text(i));
                rechts(1120, QStringLiteral("%L1").arg(Menge(i), 0, 'f', 2), base);
                painter.drawText(QPointF(left + 1130, base), QStringLiteral("m2"));
                rechts(1430, QStringLiteral("%L1").arg(12.35, 0, 'f', 2), base);
                rechts(1700, QStringLiteral("%L1").arg(Menge(i) * 12.35, 0, 'f', 2), base);
                y += lineHeight;
            }
        }
        painter.end();
        state.counters["pages"] = seiten;
    }
}

}  // namespace DokumentDruckBenchDetail

// Iterations are repeated until at least three seconds have been measured.
BENCHMARK(DokumentDruckBenchDetail::MitBriefkopf)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(DokumentDruckBenchDetail::OhneBriefkopf)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(DokumentDruckBenchDetail::Floor)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Fonts need a QGuiApplication; the offscreen platform needs no display.
int main(int argc, char** argv) {
    // Has to happen before the application object is made, because Qt picks its platform there. A
    // value set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    // Qt sees just the program name and none of the benchmark flags. QGuiApplication keeps a
    // reference to this variable, so it must live as long as the application.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
