// The invoice list printouts over a large invoice file: 20,000 invoices of
// 2,000 customers (ZK_BENCH_RECHNUNGEN sets another count), all rows
// marked. The open-items list (the scan of every marked invoice, sorted by
// customer, with customer sums) and the two-line invoice list each go to
// PDF, against the floor: one sequential read of the .Z5R and the same
// lines drawn straight onto a QPdfWriter with QPainter. The goal is within
// 2 times for each.
#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <map>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/RechnungsListenDruck.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "docprint/core/tests/MahnDialogAntwort.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintFonts.h"
#include "printengine/core/PrintOutput.h"
#include "printengine/core/PrintReplay.h"
#include "ui/core/DialogRegistry.h"

namespace ListenDruckBenchDetail {

int Anzahl() {
    // Gives 0 when the variable is unset or not a number, so these cases and negative counts fall
    // back to 20,000.
    const int n = qEnvironmentVariableIntValue("ZK_BENCH_RECHNUNGEN");
    return n > 0 ? n : 20000;
}
constexpr int kKunden = 2000;
// A fixed day number instead of the clock, so that every run writes the same header dates: 16740
// and 16770.
constexpr qint32 kHeute = 16800;

// Padding to six digits, as in R000042, makes text order equal to numeric order up to 999,999.
QString Nummer(int i) { return QStringLiteral("R%1").arg(i, 6, 10, QLatin1Char('0')); }
// Invoices 1, 2001 and 4001 all belong to K00001, and invoice 2000 to K00000. A customer's
// invoices are thus spread over the file, and a list by customer has to gather them.
QString Kunde(int i) { return QStringLiteral("K%1").arg(i % kKunden, 5, 10, QLatin1Char('0')); }
// Runs from 100.00 to 1,300.00 in steps of 12.50. These values are exact in a double, so the sums
// carry no rounding error.
double Betrag(int i) { return 100.0 + (i % 97) * 12.5; }
// Invoice 3 is paid in full with 137.50, invoice 1 has nothing paid. Of 20,000 invoices 6,666 are
// paid and 13,334 stay open.
double Bezahlt(int i) { return i % 3 == 0 ? Betrag(i) : 0; }  // a third paid

// The project: the invoice file and a list grid over it (the invoice list's 15 columns).
struct Projekt {
    QTemporaryDir dir;
    QString basis;
    // Filled once with the project and used by both printouts in every iteration, so building the
    // grid isn't part of their times.
    zk::grid::GridModel liste;
    bool ok = false;

    Projekt() {
        basis = dir.filePath(QStringLiteral("Bau"));
        const int n = Anzahl();
        const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung);
        QString kp = basis + QStringLiteral(".Z5R");
        qint16 k = 0;
        qint32 last = 0;
        bool ko = false;
        if (!BIBModul01::DB_Open(kp, 100, k, last, ko)) return;
        liste.setMaxCols(15);
        liste.setMaxRows(n);
        ok = true;
        // Stops after the first failure. The row of the failed invoice is still filled, but ok
        // stays false and the printouts are skipped.
        for (int i = 1; i <= n && ok; ++i) {
            QString key = Nummer(i);
            qint32 satz = 0;
            bool done = false;
            // The record number it returns is used twice: as the place of the header record and as
            // the text of the last grid column.
            ok = BIBModul01::DB_InsertKey(kp, key, info.schluesselArt, k, last, satz, done) && done;
            modZk4_01::DokumentKopf kopf = modZk4_01::DokumentKopf::Leer(info);
            kopf.setText(modZk4_01::KopfRolle::Nr, Nummer(i));
            kopf.setText(modZk4_01::KopfRolle::Titel, QStringLiteral("Fliesenarbeiten %1").arg(i));
            kopf.setText(modZk4_01::KopfRolle::KdNr, Kunde(i));
            kopf.setI32(modZk4_01::KopfRolle::Datum, kHeute - 60);
            kopf.setText(kopf.feld("RAdr1"), QStringLiteral("Baufirma %1").arg(Kunde(i)));
            // The floors read these two amounts back and take their difference as the open amount.
            kopf.setF64(kopf.feld("RBet"), Betrag(i));
            kopf.setF64(kopf.feld("ZBet"), Bezahlt(i));
            kopf.setI32(kopf.feld("PDat"), kHeute - 30);
            ok = ok && zk::storage::PutRecord(k, satz, kopf.bytes()).ok();
            // Must keep 15 entries, because the loop below indexes 0 to 14. The first four columns
            // and the amounts repeat what the header record holds; the last is its record number.
            const QStringList zellen = {Nummer(i),
                                        QStringLiteral("Fliesenarbeiten %1").arg(i),
                                        Kunde(i),
                                        QStringLiteral("Baufirma %1").arg(Kunde(i)),
                                        QStringLiteral("1010"),
                                        QStringLiteral("Wien"),
                                        QStringLiteral("Bad"),
                                        QStringLiteral("%L1").arg(Betrag(i), 0, 'f', 2),
                                        QStringLiteral("%L1").arg(Bezahlt(i), 0, 'f', 2),
                                        QStringLiteral("%L1").arg(Betrag(i) - Bezahlt(i), 0, 'f', 2),
                                        QStringLiteral("2026.10.19"),
                                        QStringLiteral("2026.11.18"),
                                        QStringLiteral(".."),
                                        QStringLiteral("0"),
                                        QString::number(satz)};
            // The list counts from 0, the grid's columns from 1.
            for (int s = 0; s < 15; ++s) liste.setText(s + 1, i, zellen[s]);
            liste.setMarked(i, true);
        }
        // Closed here because the floors open the file again by its path on each pass.
        BIBModul01::DB_Close(k, ko);
        zk::currentProject().gProjekt = basis;
        zk::currentProject().gProjWaehrung = QStringLiteral("EUR");
    }
};

Projekt& DasProjekt() {
    static Projekt p;
    return p;
}

// The viewer's document written as a PDF.
class PdfAusgabe : public zk::print::PrintOutput {
public:
    // Takes the place of a viewer window: the finished document is written to the path in datei,
    // and the result of that write is the answer to the caller. The PDF is therefore written
    // inside the timed printout. The request and the bool pointer are left unused.
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        seiten = doc.pages.size();
        return zk::print::PrintReplay::WritePdf(doc, datei);
    }
    QString datei;
    // Overwritten by each document, so after the loop it holds the pages of the last one.
    std::size_t seiten = 0;
};

template <class Lauf>
void ListeNachPdf(benchmark::State& state, Lauf&& lauf) {
    // The first call builds the project, which has to happen outside the timed loop.
    Projekt& p = DasProjekt();
    if (!p.ok) {
        state.SkipWithError("project not written");
        return;
    }
    // Has to exist before the first printout and last through the loop, as the lists reach the PDF
    // through this output. The path is set right after, before anything is shown.
    zk::print::PrintOutputSlot::Scope<PdfAusgabe> ausgabe;
    ausgabe->datei = p.dir.filePath(QStringLiteral("liste.pdf"));
    for (auto _ : state) lauf(p);
    state.counters["pages"] = double(ausgabe->seiten);
    // Counts the invoices in the file, including the paid ones that the open-items list leaves
    // out.
    state.counters["invoices"] = Anzahl();
}

void OffenePostenListe(benchmark::State& state) {
    // Comes before the registration below, which goes to the current registry. The dialog is
    // answered by a test class, so the printout runs without a user.
    zk::DialogRegistryScope registry;
    zk::DialogRegistry::current().add(QStringLiteral("Zk4MahnDruckFrm"),
                                      [] { return std::make_unique<zk::test::MahnDialogAntwort>(); });
    ListeNachPdf(state, [](Projekt& p) {
        // A new printer for each iteration, so no state is carried from one printout to the next.
        zk::docprint::Zk4DruckenCls druck;
        (void)druck.PrintOPListe_Mahnung(1, p.liste, true);
    });
}

void ZweizeiligeListe(benchmark::State& state) {
    ListeNachPdf(state, [](Projekt& p) {
        zk::docprint::RechnungslisteDrucken(p.liste, zk::docprint::RechnungsListe::Zweizeilig, true, 0);
    });
}

// The floor's page: lines of the list font from the top to the bottom of the body.
class Seiten {
public:
    // Page setup comes before the painter begins, so it already holds for the first page. Font and
    // metrics are ready by then, because members are initialised before the constructor's body
    // runs.
    explicit Seiten(const QString& datei) : writer_(datei) {
        writer_.setResolution(zk::print::kUnitsPerInchDpi);
        writer_.setPageOrientation(QPageLayout::Landscape);
        writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
        painter_.begin(&writer_);
        painter_.setFont(font_);
    }
    // Draws on the current line without moving on, so several columns can share it; zeile moves
    // down. With rechts set, x is the right edge: for x = 1700 and a width of 100 the text begins
    // at 200 + 1700 - 100 = 1800.
    void text(double x, const QString& t, bool rechts = false) {
        const double links = 200 + (rechts ? x - metrics_.horizontalAdvance(t) : x);
        painter_.drawText(QPointF(links, y_ + zk::print::PrintFonts::Ascent(spec_)), t);
    }
    void zeile(double faktor = 1) { y_ += zk::print::PrintFonts::LineHeight(spec_) * faktor; }
    // To be called before a block is drawn, with the height that must stay together. At y = 1850 a
    // height of 50 still fits, since 1900 is allowed; at 1851 a new page starts and y returns to
    // 300.
    void platz(double hoehe) {
        if (y_ + hoehe <= 1900) return;
        writer_.newPage();
        y_ = 300;
    }
    void ende() { painter_.end(); }

private:
    // The order of the members counts: the font is made from this spec, and the metrics from the
    // font and the writer. The painter stands after the writer and is therefore destroyed before
    // it.
    const zk::print::PrintFontSpec spec_ =
        zk::print::PrintFonts::Resolved({.requested = "Arial", .size = 9.0});
    QPdfWriter writer_;
    QPainter painter_;
    const QFont font_ = zk::print::PrintFonts::ToQFont(spec_, 1.0);
    const QFontMetricsF metrics_{font_, &writer_};
    double y_ = 300;
};

QString Zahl(double wert) { return QStringLiteral("%L1").arg(wert, 0, 'f', 2); }

// Every header of the file, read once from the first record to the last.
template <class Je>
bool Lesen(const QString& basis, Je&& je) {
    QString pfad = basis + QStringLiteral(".Z5R");
    qint16 k = 0;
    qint32 last = 0;
    bool ko = false;
    if (!BIBModul01::DB_Open(pfad, 102, k, last, ko)) return false;
    // One buffer serves all reads; each header handed on is built from it afresh.
    QByteArray satz(GLTyp::RechnungKopf::kSize, '\0');
    // Starts at the first document record and includes the last one. A record that can't be read
    // is passed over, so a true result means only that the file could be opened.
    for (qint32 r = modZk4_01::kErsterDokumentSatz; r <= last; ++r)
        if (zk::storage::GetRecord(k, r, satz).ok()) je(GLTyp::RechnungKopf::fromBytes(satz));
    BIBModul01::DB_Close(k, ko);
    return true;
}

void FloorOffenePosten(benchmark::State& state) {
    Projekt& p = DasProjekt();
    for (auto _ : state) {
        // The open ones by customer, then the customer blocks with their sums.
        std::map<QString, std::vector<GLTyp::RechnungKopf>> kunden;
        Lesen(p.basis, [&](const GLTyp::RechnungKopf& k) {
            // Half a cent is the limit, so a tiny rounding difference wouldn't count as open.
            // Invoice 3 (137.50 less 137.50) drops out, invoice 1 (112.50) stays. The header is
            // copied because it lives only during this call.
            if (k.RBet - k.ZBet > 0.005) kunden[k.KdNr].push_back(k);
        });
        Seiten s(p.dir.filePath(QStringLiteral("floor.pdf")));
        double gesamt = 0;
        // The map yields customers in order of their number, and within a customer the invoices
        // keep the order of the file.
        for (const auto& [kunde, liste] : kunden) {
            // Asks for the heading and a first invoice line together, so that a heading doesn't
            // end up alone at the foot of a page if a line is at most 50 high.
            s.platz(100);
            s.text(0, kunde);
            // The list can't be empty, as a customer enters the map only together with an invoice.
            s.text(250, liste.front().RAdr1.trimmed());
            s.zeile();
            double summe = 0;
            for (const GLTyp::RechnungKopf& k : liste) {
                s.platz(50);
                s.text(250, k.Nr.trimmed());
                s.text(450, k.Tit.trimmed());
                s.text(1050, BIBModul01::NumToDate(k.Dat));
                s.text(1300, BIBModul01::NumToDate(k.PDat));
                s.text(1700, Zahl(k.RBet - k.ZBet), true);
                s.zeile();
                summe += k.RBet - k.ZBet;
            }
            s.text(250, QStringLiteral("Summe Kunde ") + kunde);
            s.text(1700, Zahl(summe), true);
            s.zeile();
            // The grand total is built from the customer sums, so it covers just the open
            // invoices.
            gesamt += summe;
        }
        s.text(250, QStringLiteral("Gesamtsumme der offenen Posten:"));
        s.text(1700, Zahl(gesamt), true);
        s.ende();
    }
}

void FloorZweizeilig(benchmark::State& state) {
    Projekt& p = DasProjekt();
    for (auto _ : state) {
        Seiten s(p.dir.filePath(QStringLiteral("floor.pdf")));
        double brutto = 0, bezahlt = 0;
        // Draws while reading, since this list keeps the order of the file; nothing is collected
        // except the two sums.
        Lesen(p.basis, [&](const GLTyp::RechnungKopf& k) {
            // Both lines of an invoice are asked for at once, so a page break falls between
            // invoices and not inside one.
            s.platz(100);
            s.text(0, k.Nr.trimmed());
            s.text(250, k.Tit.trimmed());
            s.text(1300, BIBModul01::NumToDate(k.Dat));
            s.text(1480, BIBModul01::NumToDate(k.PDat));
            s.text(2090, Zahl(k.RBet), true);
            s.text(2320, Zahl(k.ZBet), true);
            s.text(2550, Zahl(k.RBet - k.ZBet), true);
            s.zeile();
            s.text(250, k.KdNr.trimmed());
            s.text(500, k.RAdr1.trimmed());
            s.text(1000, QStringLiteral("1010  Wien"));
            s.text(1800, QStringLiteral("Bad"));
            s.text(2550, QStringLiteral("0"), true);
            // The step of 1.7 leaves 0.7 of a line as a gap before the next invoice, so each one
            // takes 2.7 line heights.
            s.zeile(1.7);
            brutto += k.RBet;
            bezahlt += k.ZBet;
        });
        s.text(250, QStringLiteral("Summen"));
        s.text(2090, Zahl(brutto), true);
        // The sums line up with the gross and paid columns, as they use the same right edges, 2090
        // and 2320.
        s.text(2320, Zahl(bezahlt), true);
        s.ende();
    }
}

}  // namespace ListenDruckBenchDetail

// A fixed two iterations instead of a minimum time, as each pass covers the whole file. Each list
// is registered right before its floor, so the two times appear next to each other.
BENCHMARK(ListenDruckBenchDetail::OffenePostenListe)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ListenDruckBenchDetail::FloorOffenePosten)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ListenDruckBenchDetail::ZweizeiligeListe)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ListenDruckBenchDetail::FloorZweizeilig)->Unit(benchmark::kMillisecond)->Iterations(2);

// Fonts need a QGuiApplication; the offscreen platform needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes the benchmark flags out of the arguments before anything else uses them.
    benchmark::Initialize(&argc, argv);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // Runs while the application object exists, because both the printouts and the floors need
    // fonts.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
