// The appointment form: the fill of a 100-KB template (22 placeholders,
// each five times) for 10,000 appointments against copying the template's
// bytes once per appointment (goal: within 3 times); and 500 appointments
// printed through a two-page form into a PDF against laying out the same
// filled document and drawing it straight onto a QPdfWriter once per
// appointment (goal: within 1.5 times).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include "appointments/core/TerminDruck.h"
#include "appointments/core/TerminFormular.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/core/RichTextDrawing.h"
#include "richtext/core/RtfReader.h"

namespace TerminFormularBenchDetail {

GLTyp::TerminKopf Termin(int i) {
    GLTyp::TerminKopf t;
    t.Nr = QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0'));
    t.KdNr = QStringLiteral("HUBER");
    t.Name1 = QStringLiteral("Huber Bau GmbH");
    t.Str = QStringLiteral("Hauptstraße 12");
    t.Plz = QStringLiteral("1010");
    t.Ort1 = QStringLiteral("Wien");
    t.LandID = QStringLiteral("DE");
    t.ADat = 16800 + i % 300;
    t.AZeit = 8 * 3600;
    t.TDat = 16810 + i % 300;
    t.TZeit = 14 * 3600;
    t.TErl = QStringLiteral("Maier");
    return GLTyp::TerminKopf::fromBytes(t.toBytes());
}

// An RTF template of about `groesse` bytes: every placeholder five times
// among paragraphs of text.
QByteArray Vorlage(int groesse) {
    QByteArray v = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Liberation Sans;}}\\f0\\fs20 ";
    const QByteArray fueller = "Die Arbeiten werden nach den einschl\\'e4gigen Normen ausgef\\'fchrt. ";
    for (int runde = 0; runde < 5; ++runde)
        for (const char* p : TerminFormular::Platzhalter()) v += QByteArray(p) + " " + fueller + "\\par ";
    while (v.size() < groesse - 1) v += fueller;
    return v + "}";
}

void Fuellen(benchmark::State& state) {
    const QByteArray vorlage = Vorlage(100 * 1024);
    std::vector<std::array<QString, TerminFormular::kPlatzhalter>> werte;
    for (int i = 0; i < 10000; ++i)
        werte.push_back(TerminFormular::Werte(Termin(i), QStringLiteral("Notiz {1}\nZeile 2"),
                                              QStringLiteral("AT"),
                                              [](const QString&) { return QStringLiteral("Deutschland"); }));
    for (auto _ : state) {
        // As the print run does: the template taken in once, then filled per appointment.
        const TerminFormular::Vorlage formular(vorlage);
        qsizetype summe = 0;
        for (const auto& w : werte) summe += formular.Fuellen(w).size();
        benchmark::DoNotOptimize(summe);
    }
}

void Kopieren(benchmark::State& state) {
    const QByteArray vorlage = Vorlage(100 * 1024);
    for (auto _ : state) {
        qsizetype summe = 0;
        for (int i = 0; i < 10000; ++i) {
            QByteArray kopie(vorlage.constData(), vorlage.size());
            summe += kopie.size();
            benchmark::DoNotOptimize(kopie.data());
        }
        benchmark::DoNotOptimize(summe);
    }
}

// A plain form of two pages.
QByteArray ZweiSeiten() {
    QByteArray v =
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Liberation Sans;}}\\f0\\fs24 Termin <NR> f\\'fcr "
        "<BNAME1>\\par ";
    for (int i = 0; i < 70; ++i) v += "Zeile <TERL> <TDAT> <TZEIT>\\par ";
    return v + "Ende <NR>}";
}

struct Projekt {
    QTemporaryDir dir;
    zk::appointments::TerminDateien d;
    zk::grid::GridModel liste;
    QString formular;
    bool kOffen = false, fOffen = false;
    bool ok = false;
    Projekt() {
        d.projekt = dir.filePath(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = d.projekt;
        zk::currentProject().gDokuSysAktiv = false;
        zk::folderSettings().glTmpPf = dir.path();
        QString k = d.kopfPfad(), f = d.projekt + QStringLiteral(".Z5F");
        ok = BIBModul01::DB_Open(k, 100, d.kopfKanal, d.letzter, kOffen) &&
             BIBModul01::DB_Open(f, 200, d.folgeKanal, d.hoechster, fOffen);
        liste.setMaxCols(11);
        liste.setMaxRows(500);
        for (int i = 1; ok && i <= 500; ++i) {
            GLTyp::TerminKopf t = Termin(i);
            QString nr = t.Nr;
            qint32 satz = 0;
            bool ein = false;
            ok = BIBModul01::DB_InsertKey(k, nr, 105, d.kopfKanal, d.letzter, satz, ein) && ein &&
                 zk::storage::PutRecord(d.kopfKanal, satz, t.toBytes()).ok();
            liste.setText(1, i, t.Nr);
            liste.setMarked(i, true);
        }
        formular = dir.filePath(QStringLiteral("Termin.AFT"));
        QFile datei(formular);
        ok = ok && datei.open(QIODevice::WriteOnly) && datei.write(ZweiSeiten()) > 0;
    }
    ~Projekt() {
        BIBModul01::DB_Close(d.folgeKanal, fOffen);
        BIBModul01::DB_Close(d.kopfKanal, kOffen);
    }
};

void Drucken(benchmark::State& state) {
    Projekt p;
    if (!p.ok) {
        state.SkipWithError("project not written");
        return;
    }
    zk::appointments::DruckDialoge dialoge;
    dialoge.formular = [&p] { return std::optional<QString>(p.formular); };
    dialoge.ausgabe = [](zk::appointments::DruckWahl& w, bool) {
        w.Vorschau = true;
        return true;
    };
    int seiten = 0;
    for (auto _ : state) {
        zk::appointments::TerminDruck druck(p.d, p.liste, dialoge);
        zk::appointments::DruckWahl wahl;
        zk::docprint::Zk4DruckenCls dc;
        // Kept, not shown: the hand-over's output, then saved as the filing saves it.
        if (druck.TerminFormularDrucken(false, 1, wahl, dc) != zk::appointments::DruckStand::Gedruckt)
            state.SkipWithError("not printed");
        if (!dc.PPSaveDocumentAsPDF(p.dir.filePath(QStringLiteral("lauf.pdf"))))
            state.SkipWithError("no PDF");
        seiten = int(dc.PP() ? dc.PP()->Document().pages.size() : 0);
    }
    state.counters["pages"] = seiten;
}

void Floor(benchmark::State& state) {
    const QByteArray vorlage = ZweiSeiten();
    QTemporaryDir dir;
    int seiten = 0;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("floor.pdf")));
        writer.setResolution(254);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        seiten = 0;
        const TerminFormular::Vorlage formular(vorlage);
        for (int i = 1; i <= 500; ++i) {
            const auto werte = TerminFormular::Werte(Termin(i), QString(), QStringLiteral("AT"), {});
            QTextDocument doc;
            zk::rtf::Read(formular.Fuellen(werte), doc);
            const zk::richtext::PagedText teile(doc, 1800, 2770, 254);
            for (int s = 1; s <= teile.pageCount(); ++s) {
                if (seiten++ > 0) writer.newPage();
                zk::richtext::Draw(painter, *teile.pageDocument(s), 90, 1890, 50, 254);
            }
        }
    }
    state.counters["pages"] = seiten;
}

}  // namespace TerminFormularBenchDetail

BENCHMARK(TerminFormularBenchDetail::Fuellen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(TerminFormularBenchDetail::Kopieren)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(TerminFormularBenchDetail::Drucken)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(TerminFormularBenchDetail::Floor)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Fonts need a QGuiApplication; the offscreen platform needs no display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
