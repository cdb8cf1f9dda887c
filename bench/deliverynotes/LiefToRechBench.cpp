// Invoices and data carriers of delivery notes under load.
//
// The detailed invoice run over 200 notes of 20 customers with 50 lines
// each, priced from a price list of 20,000 articles, its protocol into a
// recording output, against reading those notes' position chains and writing
// 20 invoices' position chains with the positions routine. The export of 300
// notes of 50 lines (each line with a 3-line long text and a 5-line quantity
// calculation) against reading those chains and saving the same tree once,
// and its import into an empty project against loading the file and writing
// the same chains. The projects are made here, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/xml/XmlDocument.h"
#include "bench/support/BenchChains.h"
#include "bench/support/BenchPriceLists.h"
#include "deliverynotes/core/Datentraeger.h"
#include "deliverynotes/core/Zk4LiefToRechLogik.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintOutput.h"

namespace LiefToRechBenchDetail {

// Price list and notes share this modulus and the same article number form, "A" and eight digits.
// An article number taken from a line therefore looks like one made for the list.
constexpr int kArtikel = 20000;
// Goes with the "t" chains both where they are written and where they are read, so the two sides
// have to keep the same text.
const QString t14(14, QLatin1Char(' '));

// Stands in for the print output during the invoice run: it counts the pages handed over and opens
// no window.
class Aufzeichnung : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& d, const zk::print::ViewerRequest&, bool*) override {
        seiten += int(d.pages.size());
        return true;
    }
    int seiten = 0;
};

// The project files open by record and by byte position.
struct Offen {
    qint16 kopf = 0, folge = 0;
    qint32 letzter = 0, hoechster = 0;
    bool ko = false, fo = false;
    // The suffix picks the header file, while the chain file is the .Z5F of the same project.
    // NotenSchreiben tells a failed open by a channel number below 1, the value both channels
    // start with.
    Offen(const QString& basis, const char* endung) {
        QString k = basis + QString::fromLatin1(endung), f = basis + QStringLiteral(".Z5F");
        BIBModul01::DB_Open(k, 100, kopf, letzter, ko);
        BIBModul01::DB_Open(f, 200, folge, hoechster, fo);
    }
    // Closes in the reverse order of opening. The benchmarks make this object inside the round, so
    // closing is timed along with opening, and the files are closed before the next round resets
    // them.
    ~Offen() {
        BIBModul01::DB_Close(folge, fo);
        BIBModul01::DB_Close(kopf, ko);
    }
};

// Nr(7) gives "000007". The fixed width makes text order equal number order, so notes made in a
// rising loop also get rising keys.
QString Nr(int i) { return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')); }

// `pos` (index 1 on) as the positions of `key`; false when the chain failed.
bool PositionenSchreiben(Offen& o, const char* art, const QString& key, QList<GLTyp::PosSatz>& pos,
                         qint32* start = nullptr) {
    QList<qint32> bloecke(1001, 0);
    // Slot 0 of the list holds no line: 51 entries mean 50 positions.
    qint16 anzahl = qint16(pos.size() - 1);
    const bool ok = modZk4_01::PositionenLesenSchreiben(2, QString::fromLatin1(art), key, o.folge,
                                                        o.hoechster, pos, bloecke, anzahl)
                        .ok;
    // The write leaves the number of the chain's first block in slot 1. A note's header must keep
    // it, or the positions can't be found again; callers that write no header pass no pointer.
    if (start) *start = bloecke[1];
    return ok;
}

// The note of record `satz` with its positions (index 1 on).
bool NoteLesen(Offen& o, qint32 satz, QList<GLTyp::PosSatz>& pos) {
    QByteArray b;
    if (!zk::storage::GetRecord(o.kopf, satz, b).ok()) return false;
    const GLTyp::LieferscheinKopf k = GLTyp::LieferscheinKopf::fromBytes(b);
    pos = QList<GLTyp::PosSatz>(1000);
    QList<qint32> bloecke(1000, 0);
    // Reading starts from the block number kept in the header, handed over in the same slot 1 in
    // which writing returns it.
    bloecke[1] = k.PtrPos;
    qint16 n = 0;
    const bool ok = modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("L"), k.Nr, o.folge, o.hoechster,
                                                        pos, bloecke, n)
                        .ok;
    // One more than the count because of the unused slot 0: 50 lines read leave 51 entries, and
    // callers get the count back as size minus 1.
    pos.resize(n + 1);
    return ok;
}

// `n` notes of `zeilen` lines; customer of note i: K(i % kunden).
bool NotenSchreiben(const QString& basis, int n, int zeilen, int kunden, bool ketten) {
    Offen o(basis, ".Z5L");
    if (o.kopf < 1 || o.folge < 1) return false;
    for (int i = 1; i <= n; ++i) {
        QString key = Nr(i);
        qint32 satz = 0;
        bool done = false;
        // The key comes first because it yields the record number under which the finished header
        // is put below.
        if (!BIBModul01::DB_InsertKey(basis + QStringLiteral(".Z5L"), key, 104, o.kopf, o.letzter, satz,
                                      done))
            return false;
        QList<GLTyp::PosSatz> pos(zeilen + 1);
        for (int j = 1; j <= zeilen; ++j) {
            GLTyp::PosSatz& p = pos[j];
            p.ArtNr = QStringLiteral("A%1").arg((i * 97 + j * 31) % kArtikel, 8, 10, QLatin1Char('0'));
            p.ArtBez = QStringLiteral("Artikel %1").arg(j);
            p.Mg = j;
            p.EH = QStringLiteral("Stk");
            // The chains must exist before the positions are written, as each position carries the
            // start numbers of its own text and calculation.
            if (ketten) {
                p.PtrTx = BenchChains::Kette(o.folge, o.hoechster, "t", 135, t14, 3);
                p.PtrMg = BenchChains::Kette(o.folge, o.hoechster, "m", 149, QString(), 5);
            }
        }
        GLTyp::LieferscheinKopf k;
        // Writes the chain start straight into the header, so this has to come before the header
        // is put.
        if (!PositionenSchreiben(o, "L", key, pos, &k.PtrPos)) return false;
        k.Nr = key;
        // With 20 customers, note 1 goes to K001, note 20 to K000 and note 21 to K001 again, ten
        // notes each. The form must match the address keys made in Projekte.
        k.EKdNr = QStringLiteral("K%1").arg(i % kunden, 3, 10, QLatin1Char('0'));
        k.Dat = 16000;
        if (!zk::storage::PutRecord(o.kopf, satz, k.toBytes()).ok()) return false;
    }
    return true;
}

// Brings a project back to no documents. Removing a file that isn't there does no harm, so it also
// serves for the first set-up. No Offen may still hold the project's files when this runs.
void Leer(const QString& basis) {
    for (const char* e : {".Z5L", ".Z5F", ".Z5R", ".Z5A"}) {
        QFile::remove(basis + QString::fromLatin1(e));
        QString p = basis + QString::fromLatin1(e);
        qint16 c = 0;
        qint32 l = 0;
        bool o = false;
        BIBModul01::DB_Open(p, 999, c, l, o);
    }
}

struct Projekte {
    // Lives as long as the static project object, so files made by one benchmark, such as the
    // exported XML, are there for the later ones. The folder is deleted at program end.
    QTemporaryDir dir;
    QString rech, lief, leer;
    // Contents of .Z5L, .Z5F and .Z5R in this order; the loops that fill and restore them must
    // list the suffixes alike.
    QByteArray rechDateien[3];
    // Stays false when a set-up step returns early; the benchmarks check it before they start.
    bool gebaut = false;

    Projekte() {
        // Set before the address file is opened, since OpenADR is given no path. The closing slash
        // is part of the value.
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        zk::folderSettings().glTmpPf = dir.path() + QStringLiteral("/");
        rech = dir.filePath(QStringLiteral("Rech"));
        lief = dir.filePath(QStringLiteral("Lief"));
        leer = dir.filePath(QStringLiteral("Leer"));
        Leer(rech);
        Leer(lief);
        ADRV3Cls a;
        if (!a.OpenADR(100)) return;
        for (int i = 0; i < 20; ++i) {
            QString m = QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0'));
            // The new record is fetched, named and then put back, so the name reaches the file
            // only with PutADR.
            qint32 n = a.NewADR(m);
            a.GetADR(n);
            a.Nam1(QStringLiteral("Kunde %1").arg(i));
            if (!a.PutADR()) return;
        }
        a.CloseADR();
        const QString liste = dir.filePath(QStringLiteral("Preise"));
        const QByteArray zmp = BenchPriceLists::ZmpBytes(kArtikel, QString(), [](int i, GLTyp::PLSatz& s) {
            s.ArtNr = QStringLiteral("A%1").arg(i, 8, 10, QLatin1Char('0'));
            s.ArtBez = QStringLiteral("Artikel %1").arg(i);
            s.EH = QStringLiteral("STK");
            s.Lo = i % 100;
            s.So = 1.5;
        });
        if (!BenchPriceLists::WriteFile(liste + QStringLiteral(".ZMP"), zmp)) return;
        // The list is named without its suffix, though the file itself is written with .ZMP.
        zk::currentProject().gPreisliste = liste;
        if (!NotenSchreiben(rech, 200, 50, 20, false) || !NotenSchreiben(lief, 300, 50, 300, true)) return;
        int i = 0;
        // NotenSchreiben has closed its channels on return, so the copies hold the finished files.
        for (const char* e : {".Z5L", ".Z5F", ".Z5R"}) {
            QFile f(rech + QString::fromLatin1(e));
            if (!f.open(QIODevice::ReadOnly)) return;
            rechDateien[i++] = f.readAll();
        }
        gebaut = true;
    }
    // The invoice project as it was built: every note open again.
    void zuruecksetzen() {
        // Without this, a second round would start from files that already hold the first round's
        // chains and invoices.
        int i = 0;
        for (const char* e : {".Z5L", ".Z5F", ".Z5R"}) {
            QFile f(rech + QString::fromLatin1(e));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(rechDateien[i]);
            ++i;
        }
    }
};

// Built on the first call, which each benchmark makes ahead of its timed loop, so the set-up never
// counts as measured time. A failed build isn't tried again.
Projekte& P() {
    static Projekte p;
    return p;
}

// Stands in for the list window: row i carries note i, its number padded to ten characters, and
// all rows are marked so that the whole project is taken.
void Raster(zk::grid::GridModel& g, int n) {
    g.setMaxCols(10);
    g.setMaxRows(n);
    for (int i = 1; i <= n; ++i) {
        g.setText(1, i, BIBModul01::PadRight(Nr(i), 10));
        g.setMarked(i, true);
    }
}

}  // namespace LiefToRechBenchDetail

static void BM_RechnungenDetailliert(benchmark::State& state) {
    namespace D = LiefToRechBenchDetail;
    if (!D::P().gebaut) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::P().rech;
    // Replaces the print output until the benchmark returns, so the protocol needs no viewer.
    zk::print::PrintOutputSlot::Scope<D::Aufzeichnung> ausgabe;
    zk::grid::GridModel g;
    D::Raster(g, 200);
    zk::deliverynotes::UebernahmeOptionen o;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        D::P().zuruecksetzen();
        state.ResumeTiming();
        Zk4LiefToRechLogik logik;
        // The call stands before "&& ok" so that it still runs after a failed round; the other way
        // round, later rounds would skip the work and look fast.
        ok = logik.Oeffnen() && ok;
        // One invoice per customer: 200 notes of 20 customers make 20.
        ok = logik.Ausfuehren(g, o, QStringLiteral("0001"), zk::Interaction::current()).rechnungen.size() ==
                 20 &&
             ok;
    }
    if (!ok) state.SkipWithError("the run did not make 20 invoices");
}
BENCHMARK(BM_RechnungenDetailliert)->Unit(benchmark::kMillisecond);

static void BM_KettenLesenUndRechnungenSchreiben(benchmark::State& state) {
    namespace D = LiefToRechBenchDetail;
    if (!D::P().gebaut) return state.SkipWithError("the project could not be written");
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        D::P().zuruecksetzen();
        state.ResumeTiming();
        D::Offen o(D::P().rech, ".Z5L");
        QList<QList<GLTyp::PosSatz>> rechnungen(20, QList<GLTyp::PosSatz>(1));
        // The loop takes record 6 as the first note, so 200 notes end at record 205.
        for (qint32 s = 6; s <= o.letzter; ++s) {
            QList<GLTyp::PosSatz> pos;
            ok = D::NoteLesen(o, s, pos) && ok;
            const int n = int(pos.size()) - 1;
            // Records 6, 26, 46 and so on fall to the same invoice, ten notes to each of the 20.
            QList<GLTyp::PosSatz>& r = rechnungen[(s - 6) % 20];
            // An empty line goes before each note's lines and one more after the last, so an
            // invoice has 10 * 51 + 1 = 511 lines.
            r.append(GLTyp::PosSatz{});
            r.append(pos.mid(1, n));
        }
        for (int i = 0; i < 20; ++i) {
            rechnungen[i].append(GLTyp::PosSatz{});
            ok = D::PositionenSchreiben(o, "R", D::Nr(i), rechnungen[i]) && ok;
        }
    }
    if (!ok) state.SkipWithError("a chain failed");
}
BENCHMARK(BM_KettenLesenUndRechnungenSchreiben)->Unit(benchmark::kMillisecond);

static void BM_Export(benchmark::State& state) {
    namespace D = LiefToRechBenchDetail;
    if (!D::P().gebaut) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::P().lief;
    zk::grid::GridModel g;
    D::Raster(g, 300);
    // The file stays in the project folder and is the input of the three benchmarks below, so this
    // one has to run before them.
    const QString datei = D::P().dir.filePath(QStringLiteral("lief.xml"));
    bool ok = true;
    for (auto _ : state)
        ok = zk::deliverynotes::LieferscheineExportieren(g, datei, zk::Interaction::current()).gespeichert &&
             ok;
    if (!ok) state.SkipWithError("the export failed");
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

static void BM_KettenLesenUndBaumSpeichern(benchmark::State& state) {
    namespace D = LiefToRechBenchDetail;
    if (!D::P().gebaut) return state.SkipWithError("the project could not be written");
    const QString datei = D::P().dir.filePath(QStringLiteral("lief.xml"));
    pugi::xml_document doc;
    // Loaded once and outside the timing; the rounds only save the tree.
    if (!zk::xml::LoadXmlFile(doc, datei)) return state.SkipWithError("run BM_Export first");
    // A name of its own, so that the exported file stays untouched for the import.
    const QString kopie = D::P().dir.filePath(QStringLiteral("kopie.xml"));
    bool ok = true;
    for (auto _ : state) {
        D::Offen o(D::P().lief, ".Z5L");
        for (qint32 s = 6; s <= o.letzter; ++s) {
            QList<GLTyp::PosSatz> pos;
            ok = D::NoteLesen(o, s, pos) && ok;
            const int n = int(pos.size()) - 1;
            for (int j = 1; j <= n; ++j) {
                QList<qint32> t(1001, 0);
                t[1] = pos[j].PtrTx;
                QString text;
                ok = BIBModul01::DB_TextLines(1, 135, QStringLiteral("t"), D::t14, o.folge, o.hoechster, t,
                                              text, 32) &&
                     ok;
                // Lines and blocks count from 1, with room for 50 lines; the chains made here have
                // five.
                QStringList z(51);
                QList<qint32> m(52, 0);
                m[1] = pos[j].PtrMg;
                qint16 a = 0;
                ok = BIBModul01::DB_Folgedaten(1, QString(), 149, QStringLiteral("m"), QString(), o.folge,
                                               o.hoechster, z, m, a) &&
                     ok;
            }
        }
        zk::xml::XmlWriteOptions w;
        w.indent = false;
        ok = zk::xml::SaveXmlFile(doc, kopie, w).ok() && ok;
    }
    if (!ok) state.SkipWithError("a chain failed");
}
BENCHMARK(BM_KettenLesenUndBaumSpeichern)->Unit(benchmark::kMillisecond);

static void BM_Import(benchmark::State& state) {
    namespace D = LiefToRechBenchDetail;
    if (!D::P().gebaut) return state.SkipWithError("the project could not be written");
    const QString datei = D::P().dir.filePath(QStringLiteral("lief.xml"));
    zk::currentProject().gProjekt = D::P().leer;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied outside the timing, so that each round imports into a project without the notes
        // of the round before.
        D::Leer(D::P().leer);
        state.ResumeTiming();
        ok = zk::deliverynotes::LieferscheineImportieren(datei, false, zk::Interaction::current())
                     .eingelesen.size() == 300 &&
             ok;
    }
    if (!ok) state.SkipWithError("the import did not take 300 notes");
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

static void BM_BaumLadenUndKettenSchreiben(benchmark::State& state) {
    namespace D = LiefToRechBenchDetail;
    if (!D::P().gebaut) return state.SkipWithError("the project could not be written");
    const QString datei = D::P().dir.filePath(QStringLiteral("lief.xml"));
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        D::Leer(D::P().leer);
        state.ResumeTiming();
        // Loading belongs to the measured time here, as the import has to read the file in each
        // round too.
        pugi::xml_document doc;
        ok = zk::xml::LoadXmlFile(doc, datei).ok() && ok;
        D::Offen o(D::P().leer, ".Z5L");
        for (pugi::xml_node n = doc.document_element().first_child(); n; n = n.next_sibling()) {
            QList<GLTyp::PosSatz> pos(1);
            for (pugi::xml_node z = n.child("Folgedaten"); z; z = z.next_sibling("Folgedaten")) {
                GLTyp::PosSatz p;
                QList<qint32> t(1001, 0);
                QString text = zk::xml::XmlText(z.child("RTFText"));
                ok = BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), D::t14, o.folge, o.hoechster, t,
                                              text, 32) &&
                     ok;
                p.PtrTx = t[1];
                // The empty first entry fills slot 0, so five calculation lines make a list of six
                // and a count of 5.
                QStringList zeilen{QString()};
                for (pugi::xml_node h = z.child("Hilfsberechnung"); h; h = h.next_sibling("Hilfsberechnung"))
                    zeilen << zk::xml::XmlText(h.child("Ansatz"));
                QList<qint32> m(zeilen.size() + 1, 0);
                qint16 a = qint16(zeilen.size() - 1);
                ok = BIBModul01::DB_Folgedaten(2, QString(), 149, QStringLiteral("m"), QString(), o.folge,
                                               o.hoechster, zeilen, m, a) &&
                     ok;
                p.PtrMg = m[1];
                pos.append(p);
            }
            // The key is the text of the note's first child element, so the order of elements in
            // the exported file matters here.
            QString key = zk::xml::XmlText(n.first_child());
            ok = D::PositionenSchreiben(o, "L", key, pos) && ok;
            qint32 satz = 0;
            bool done = false;
            // Only the key is entered; the header isn't filled, so the chain start isn't kept
            // anywhere.
            ok = BIBModul01::DB_InsertKey(D::P().leer + QStringLiteral(".Z5L"), key, 104, o.kopf, o.letzter,
                                          satz, done) &&
                 ok;
        }
    }
    if (!ok) state.SkipWithError("a chain failed");
}
BENCHMARK(BM_BaumLadenUndKettenSchreiben)->Unit(benchmark::kMillisecond);

// The protocol measures its texts with the program's fonts: a GUI
// application on the offscreen platform; settings in a folder of the run's own.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir einstellungen;
    // Set before the application and the benchmarks start, so that settings looked up later land
    // in the temporary folder, which lasts until main returns.
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    // Qt gets the program name alone. QGuiApplication keeps a reference to this count, so the
    // variable must outlive the application and is declared ahead of it.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
