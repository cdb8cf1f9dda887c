// The billing data of 200 measurement sheets of 300 lines: ARExport as an
// ONRE carrier, then ARImport of that carrier into an empty project, against
// the floor of reading the same ".PAV" records and ".PAF" chains through the
// storage layer, writing and parsing the same carrier's element tree with
// pugixml alone and writing the sheets into an empty project directly.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include "bench/a2063/DauerhaftSpeichern.h"

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainTables.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "searchtables/core/SuchTabDatei.h"

namespace AbrechnungBench {

using namespace zk::a2063;

constexpr int kBlaetter = 200;
constexpr int kZeilen = 300;
constexpr int kPositionen = 300;
constexpr qint16 kBreite = 109;

QString PosNr(int i) { return QStringLiteral("01%1").arg(i + 1, 4, 10, QChar(u'0')); }

// The viewer is never opened.
class KeinViewer : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument&, const zk::print::ViewerRequest&, bool*) override {
        return true;
    }
};

// Messages are answered OK and kept for the report of a failure.
class Meldungen : public zk::NoUserInteraction {
public:
    int messageBox(const zk::MessageRequest& m) override {
        letzte = m.text;
        return zk::MsgAnswer::vbOK;
    }
    static inline QString letzte;
};

// One sheet: its record and its lines (index 1 to kZeilen).
struct Blatt {
    GLTyp::PAVSatz satz;
    QList<GLTyp::FolgeZeile> zeilen;
};

Blatt Muster(int b) {
    Blatt bl;
    bl.satz.Nr = QString::number(b + 1);
    bl.satz.Bez = QStringLiteral("Blatt %1").arg(b + 1);
    bl.zeilen = QList<GLTyp::FolgeZeile>(kZeilen + 1);
    for (int i = 1; i <= kZeilen; ++i) {
        GLTyp::FolgeZeile& z = bl.zeilen[i];
        GLTyp::FolgeZeileLeeren(z);
        z.Nummer = PosNr((b + i) % kPositionen);
        z.Text = QStringLiteral("2*1,25+%1").arg(i % 7);
        z.Zahl = 2.5 + i % 7;
        z.Text4 = QStringLiteral("C1");
        z.Flagnummer2 = 1;
        z.Marke = QStringLiteral(" ");
    }
    return bl;
}

// Writes the sheets into the ".PAV" and ".PAF" of `basis`; false on a failure.
bool Schreiben(const QString& basis, std::vector<Blatt>& blaetter) {
    QString pav = basis + QStringLiteral(".PAV");
    qint16 kanal = 0, paf = 0, n0 = 0;
    qint32 letzter = 0, hoechster = 0;
    bool offen = false, pafOffen = false;
    QStringList leer;
    QList<qint32> keine;
    bool ok =
        BIBModul01::DB_Open(pav, 100, kanal, letzter, offen) &&
        BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, basis + QStringLiteral(".PAF"),
                                  kBreite, QString(), QString(), paf, hoechster, leer, keine, n0, &pafOffen);
    for (Blatt& bl : blaetter) {
        if (!ok) break;
        QString key = bl.satz.Nr;
        qint32 satzNr = 0;
        bool neu = false;
        QByteArray puffer(128, '\0');
        ok = BIBModul01::DB_InsertKey(pav, key, 10, kanal, letzter, satzNr, neu) &&
             zk::storage::GetRecord(kanal, satzNr, puffer).ok();
        if (!ok) break;
        GLTyp::PAVSatz s = GLTyp::PAVSatz::fromBytes(puffer);
        s.Bez = bl.satz.Bez;
        QList<qint32> bloecke(kZeilen + 2, 0);
        qint16 anzahl = kZeilen;
        QString flags;
        qint16 markiert = 0;
        ok = BIBModul01::DB_FolgedatenZeilenTabelle(2, QStringLiteral("F"), s.Nr.leftJustified(8), paf,
                                                    hoechster, bl.zeilen, bloecke, anzahl, flags, markiert).ok;
        s.Feld59 = bloecke[1];
        ok = ok && zk::storage::PutRecord(kanal, satzNr, s.toBytes()).ok();
    }
    BIBModul01::DB_Close(paf, pafOffen);
    BIBModul01::DB_Close(kanal, offen);
    return ok;
}

// Reads every sheet of `basis` with its lines; false on a failure.
bool Lesen(const QString& basis, std::vector<Blatt>& blaetter) {
    blaetter.clear();
    QString pav = basis + QStringLiteral(".PAV");
    qint16 kanal = 0, paf = 0, n0 = 0;
    qint32 letzter = 0, hoechster = 0;
    bool offen = false, pafOffen = false;
    QStringList leer;
    QList<qint32> keine;
    if (!BIBModul01::DB_Open(pav, 102, kanal, letzter, offen) ||
        !BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, basis + QStringLiteral(".PAF"),
                                   kBreite, QString(), QString(), paf, hoechster, leer, keine, n0, &pafOffen))
        return false;
    bool ok = true;
    for (qint32 r = 11; ok && r <= letzter; ++r) {
        QByteArray b(128, '\0');
        ok = zk::storage::GetRecord(kanal, r, b).ok();
        Blatt bl{GLTyp::PAVSatz::fromBytes(b), QList<GLTyp::FolgeZeile>(602)};
        QList<qint32> bloecke(603, 0);
        bloecke[1] = bl.satz.Feld59;
        qint16 anzahl = 0;
        QString flags;
        qint16 markiert = 0;
        ok = ok &&
             BIBModul01::DB_FolgedatenZeilenTabelle(1, QStringLiteral("F"), bl.satz.Nr.leftJustified(8), paf,
                                                    hoechster, bl.zeilen, bloecke, anzahl, flags, markiert);
        bl.zeilen.resize(anzahl + 1);
        blaetter.push_back(std::move(bl));
    }
    BIBModul01::DB_Close(paf, pafOffen);
    BIBModul01::DB_Close(kanal, offen);
    return ok;
}

// The project: a bill of quantities of 300 positions, one service period
// and one BTC code in its ".PST", the sheets.
class Projekt {
public:
    Projekt() {
        basis_ = dir_.filePath(QStringLiteral("Bau"));
        ok_ = LV() && Suchtabelle();
        std::vector<Blatt> blaetter;
        for (int b = 0; b < kBlaetter; ++b) blaetter.push_back(Muster(b));
        ok_ = ok_ && Schreiben(basis_, blaetter);
        ok_ = ok_ && QDir(dir_.path()).mkdir(QStringLiteral("leer"));
    }
    bool ok() const { return ok_; }
    const QString& basis() const { return basis_; }
    QString datei(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // The project of the import: the same bill of quantities, without
    // billing data (emptied again).
    QString leer() const {
        const QString b = dir_.filePath(QStringLiteral("leer/Neu"));
        for (const char* ext : {".PAV", ".PAF", ".PST", ".PLT"}) QFile::remove(b + QString::fromLatin1(ext));
        if (!QFile::exists(b + QStringLiteral(".PLV")))
            QFile::copy(basis_ + QStringLiteral(".PLV"), b + QStringLiteral(".PLV"));
        return b;
    }

private:
    bool LV() {
        QString plv = basis_ + QStringLiteral(".PLV");
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        bool ok = BIBModul01::DB_Open(plv, 999, kanal, letzter, offen) &&
                  BIBModul01::DB_Open(plv, 100, kanal, letzter, offen);
        GLTyp::LVAustauschSatz aus = GLTyp::LVAustauschSatz::fromBytes(QByteArray(kLVSatzLaenge, ' '));
        aus.A2063Version = 2021;
        for (qint32 n = 2; ok && n < kLVErsterPositionsSatz; ++n)
            ok = zk::storage::PutRecord(
                     kanal, n, n == kLVAustauschSatz ? aus.toBytes() : QByteArray(kLVSatzLaenge, ' '))
                     .ok();
        qint32 r = kLVErsterPositionsSatz;
        GLTyp::LVPosSatz g;
        g.Kenn = QStringLiteral("LG");
        g.PosNr = QStringLiteral("01").leftJustified(14);
        g.Kurztext = QStringLiteral("Gruppe");
        ok = ok && zk::storage::PutRecord(kanal, r++, g.toBytes()).ok();
        for (int i = 0; ok && i < kPositionen; ++i) {
            GLTyp::LVPosSatz s;
            s.Kenn = QStringLiteral("  ");
            s.SatzNr = r;
            s.PosNr = PosNr(i).leftJustified(14);
            s.Kurztext = QStringLiteral("Position %1").arg(i);
            s.Einheit = QStringLiteral("m2");
            s.Menge = 10;
            ok = zk::storage::PutRecord(kanal, r++, s.toBytes()).ok();
        }
        ok = ok && zk::storage::WriteLastRecord(kanal, r - 1).ok();
        BIBModul01::DB_Close(kanal, offen);
        return ok;
    }
    bool Suchtabelle() {
        QString pst = basis_ + QStringLiteral(".PST");
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        if (!BIBModul01::DB_Open(pst, 100, kanal, letzter, offen)) return false;
        bool ok = true;
        for (const auto& [key, bez] : {std::pair{QStringLiteral("L001"), QStringLiteral("202301")},
                                       std::pair{QStringLiteral("CC1"), QStringLiteral("Aushub")}}) {
            QString k = key;
            qint32 satz = 0;
            bool neu = false;
            GLTyp::PSTSatz e;
            ok = ok && BIBModul01::DB_InsertKey(pst, k, 90, kanal, letzter, satz, neu) &&
                 SuchTabDatei::Lesen(kanal, satz, e);
            e.Bez = bez.leftJustified(40, u' ');
            if (key.startsWith(u'L')) SuchTabDatei::DatumSetzen(e, bez);
            ok = ok && SuchTabDatei::Schreiben(kanal, satz, e);
        }
        BIBModul01::DB_Close(kanal, offen);
        return ok;
    }

    QTemporaryDir dir_;
    QString basis_;
    bool ok_ = false;
};

ARExportArgs Argumente(const Projekt& p) {
    ARExportArgs a;
    a.strONLVFile = p.datei("Abr.onre");
    a.LvArt = 3;
    a.auswahl.BisLZ = a.auswahl.bisAZ = 9999;
    a.auswahl.BisFa = a.auswahl.BisPa = a.auswahl.BisVo = a.auswahl.BisTa = 9999;
    a.auswahl.VonBTCode = QString(3, u' ');
    a.auswahl.BisBTCode = QString(3, QChar(0xFF));
    a.auswahl.VonAMBlatt = QString(10, u' ');
    a.auswahl.BisAMBlatt = QString(10, QChar(0xFF));
    a.auswahl.VonPos = QString(14, u' ');
    a.auswahl.BisPos = QString(14, QChar(0xFF));
    return a;
}

void BM_ARExport(benchmark::State& state) {
    Projekt p;
    if (!p.ok()) return state.SkipWithError("the project could not be written");
    zk::print::PrintOutputSlot::Scope<KeinViewer> viewer;
    zk::currentProject().gProjekt = p.basis();
    ABFComCls engine(StandardFabrik());
    for (auto _ : state) {
        ARExportArgs a = Argumente(p);
        if (!engine.ARExport(a)) {
            state.SkipWithError("the export failed");
            break;
        }
    }
    state.counters["Zeilen"] = kBlaetter * kZeilen;
}
BENCHMARK(BM_ARExport)->Unit(benchmark::kMillisecond);

void BM_ARImport(benchmark::State& state) {
    Projekt p;
    if (!p.ok()) return state.SkipWithError("the project could not be written");
    zk::print::PrintOutputSlot::Scope<KeinViewer> viewer;
    zk::InteractionSlot::Scope<Meldungen> meldungen;
    zk::currentProject().gProjekt = p.basis();
    ABFComCls engine(StandardFabrik());
    engine.protokollDruck = [] { return std::make_unique<zk::print::PrintEngine>(); };
    ARExportArgs a = Argumente(p);
    if (!engine.ARExport(a)) return state.SkipWithError("the export failed");
    for (auto _ : state) {
        state.PauseTiming();
        zk::currentProject().gProjekt = p.leer();
        state.ResumeTiming();
        if (!engine.ARImport(a.strONLVFile)) {
            fprintf(stderr, "%s\n", qPrintable(Meldungen::letzte));
            state.SkipWithError("the import failed");
            break;
        }
    }
    std::vector<Blatt> gelesen;
    if (!Lesen(zk::currentProject().gProjekt, gelesen) || gelesen.size() != size_t(kBlaetter) ||
        gelesen.back().zeilen.size() != kZeilen + 1)
        state.SkipWithError("the sheets were not imported");
    state.counters["Zeilen"] = kBlaetter * kZeilen;
}
BENCHMARK(BM_ARImport)->Unit(benchmark::kMillisecond);

// The floor: the sheets read from the project, the same carrier written and
// read back through the file library, and the sheets written into an empty
// project. The carrier is the export's and the import's own work: a floor of
// the record and chain moves alone left out the writing and parsing of the
// 60,000 lines' carrier. The phase it holds is loaded once, outside the
// measurement, from the carrier the export writes of the same sheets.
void BM_LesenUndSchreiben(benchmark::State& state) {
    Projekt p;
    if (!p.ok()) return state.SkipWithError("the project could not be written");
    // The carrier's element tree, made once from the product's own carrier
    // before the clock runs: the floor writes and parses it with pugixml alone,
    // as the ONLV floor does.
    pugi::xml_document baum;
    {
        zk::print::PrintOutputSlot::Scope<KeinViewer> viewer;
        zk::currentProject().gProjekt = p.basis();
        ABFComCls engine(StandardFabrik());
        ARExportArgs a = Argumente(p);
        if (!engine.ARExport(a) || !baum.load_file(a.strONLVFile.toStdString().c_str()))
            return state.SkipWithError("the carrier could not be made");
    }
    const std::string traeger = p.datei("Boden.onre").toStdString();
    std::vector<Blatt> blaetter;
    for (auto _ : state) {
        state.PauseTiming();
        const QString ziel = p.leer();
        state.ResumeTiming();
        pugi::xml_document geladen;
        if (!Lesen(p.basis(), blaetter) || !A2063Bench::DauerhaftSpeichern(baum, traeger) ||
            !geladen.load_file(traeger.c_str()) || !Schreiben(ziel, blaetter)) {
            state.SkipWithError("a read or write failed");
            break;
        }
        if (geladen.first_child().empty()) {
            state.SkipWithError("the carrier holds nothing");
            break;
        }
    }
    state.counters["Zeilen"] = kBlaetter * kZeilen;
}
BENCHMARK(BM_LesenUndSchreiben)->Unit(benchmark::kMillisecond);

}  // namespace AbrechnungBench

// Fonts need a QGuiApplication; the offscreen platform needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
