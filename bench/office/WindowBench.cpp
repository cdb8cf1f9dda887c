// The control window against the run it drives: a workbook import of
// 100,000 article lines into an empty price list, once through the window
// (the field mapping by "auto", the take-over options confirmed, the run
// inside the activation showing key and name and letting messages through
// after every line) and once by hand: the workbook read through the workbook
// layer, each article record inserted whole with its key through the storage
// layer.
// The workbook and the lists are made here in a temporary folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/core/ModalParameters.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "base/workbook/Workbook.h"
#include "bench/support/BenchInterleaved.h"
#include "bench/support/BenchPriceLists.h"
#include "office/core/ExImFeldTabelle.h"
#include "office/ui/ExImContr2Frm.h"
#include "office/ui/ExImContrFrm.h"
#include "office/ui/frmAdrCsv.h"

namespace WindowBenchDetail {

constexpr int kZeilen = 100000;
constexpr qint16 kZmpSchluessel = 102;  // the key kind of the article file

// The workbook of kZeilen articles under the captions of the article table.
struct Mappe {
    QTemporaryDir dir;
    QString datei;
    QString liste;
    bool ok = false;

    Mappe() {
        datei = dir.filePath(QStringLiteral("artikel.xlsx"));
        liste = dir.filePath(QStringLiteral("Preise"));
        const zk::office::ExImFeldTabelle t = zk::office::FeldTabelleBauen(zk::office::kArtArtikel);
        zk::workbook::Workbook b;
        b.sheets.push_back({QStringLiteral("Tabelle1"), {}, {}, true});
        auto& rows = b.sheets.front().rows;
        rows.reserve(kZeilen + 1);
        rows.push_back({t.FeldNamen.at(0), t.FeldNamen.at(1), t.FeldNamen.at(3)});
        for (int i = 0; i < kZeilen; ++i)
            rows.push_back({QStringLiteral("A%1").arg(i, 8, 10, QLatin1Char('0')),
                            QStringLiteral("Kupferrohr %1 Zoll Nr %2").arg(i % 7).arg(i), (i % 1000) / 10.0});
        ok = static_cast<bool>(zk::workbook::WriteWorkbook(datei, b));
    }
    void leereListe() const {
        BenchPriceLists::WriteFile(liste + QStringLiteral(".ZMP"),
                                   BenchPriceLists::ZmpBytes(0, QString(), [](int, GLTyp::PLSatz&) {}));
        BenchPriceLists::WriteFile(liste + QStringLiteral(".ZMF"), QByteArray());
        zk::currentProject().gPreisliste = liste;
    }
};

Mappe& DieMappe() {
    static Mappe m;
    return m;
}

// The user of the window: the workbook chosen, "auto", confirmed; the
// take-over options confirmed as they open; every message answered OK.
class Skript : public zk::Interaction {
public:
    explicit Skript(QString datei) : datei_(std::move(datei)) {}
    int messageBox(const zk::MessageRequest&) override { return zk::MsgAnswer::vbOK; }
    std::optional<QString> inputBox(const zk::InputRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFile(const zk::FileRequest&) override { return datei_; }
    int runWindow(QObject& w) override {
        if (auto* d = qobject_cast<frmAdrCsv*>(&w)) {
            d->Form_Activate();
            d->Cmd1_Click(7);
            d->Cmd1_Click(0);
            return d->result();
        }
        if (auto* o = qobject_cast<ExImContr2Frm*>(&w)) {
            o->Command1[0]->click();
            return o->result();
        }
        return 0;
    }

private:
    QString datei_;
};

// The same import by hand: the workbook read, every line's article number
// taken as the key file holds it, its name and wage price set into an empty
// article record, and the whole record inserted in one step of the storage
// layer (the key and the record together, at the key's sorted place).
bool Einlesen(const Mappe& m) {
    zk::workbook::Workbook b;
    if (!zk::workbook::ReadWorkbook(m.datei, b) || b.sheets.empty()) return false;
    QString zmp = m.liste + QStringLiteral(".ZMP");
    QString zmf = m.liste + QStringLiteral(".ZMF");
    qint16 kanal = 0, kette = 0;
    qint32 letzter = 0, kettenLetzter = 0;
    bool warOffen = false, ketteOffen = false;
    BIBModul01::DB_Open(zmp, 101, kanal, letzter, warOffen);
    BIBModul01::DB_Open(zmf, 201, kette, kettenLetzter, ketteOffen);
    bool ok = kanal > 0 && kette > 0;
    const std::vector<zk::workbook::Row>& rows = b.sheets.front().rows;
    for (size_t r = 1; ok && r < rows.size(); ++r) {
        const zk::workbook::Row& z = rows[r];
        if (z.size() < 3) continue;
        QString key =
            zk::storage::InsertionKeyText(z[0].toString()).leftJustified(14, QLatin1Char(' '), true);
        GLTyp::PLSatz a;
        GLTyp::ArtikelLLeeren(a);
        a.ArtNr = key;
        a.ArtBez = z[1].toString().leftJustified(40, QLatin1Char(' '), true);
        a.Lo = z[2].toDouble();
        const zk::storage::KeyedInsertion e =
            zk::storage::InsertKeyedRecord(kanal, kZmpSchluessel, key, a.toBytes());
        ok = e.outcome != zk::storage::KeyedInsert::Failed;
    }
    BIBModul01::DB_Close(kanal, warOffen);
    BIBModul01::DB_Close(kette, ketteOffen);
    return ok;
}

// The price list after a side's run: the same bytes after either side, or
// the side that runs second stops with an error.
void Vergleichen(benchmark::State& state, const Mappe& m) {
    static QByteArray erste;
    QFile f(m.liste + QStringLiteral(".ZMP"));
    if (!f.open(QIODevice::ReadOnly)) return state.SkipWithError("the price list could not be read");
    const QByteArray bytes = f.readAll();
    if (erste.isEmpty())
        erste = bytes;
    else if (bytes != erste)
        state.SkipWithError("the price list differs from the other side's");
}

}  // namespace WindowBenchDetail

static void BM_ControlWindowWorkbookImport(benchmark::State& state) {
    namespace D = WindowBenchDetail;
    const D::Mappe& m = D::DieMappe();
    if (!m.ok) state.SkipWithError("the workbook could not be written");
    zk::InteractionSlot::Scope<D::Skript> skript(m.datei);
    for (auto _ : state) {
        state.PauseTiming();
        m.leereListe();
        state.ResumeTiming();
        auto& p = zk::modalParameters().gParameter;
        p[1] = zk::office::kArtArtikel;
        p[2] = 0;
        ExImContrFrm f;
        f.Form_Activate();
        if (f.logik().Abbruch) state.SkipWithError("the import stopped");
    }
    D::Vergleichen(state, m);
}
BENCHMARK(BM_ControlWindowWorkbookImport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

static void BM_PlainWorkbookImport(benchmark::State& state) {
    namespace D = WindowBenchDetail;
    const D::Mappe& m = D::DieMappe();
    if (!m.ok) state.SkipWithError("the workbook could not be written");
    for (auto _ : state) {
        state.PauseTiming();
        m.leereListe();
        state.ResumeTiming();
        if (!D::Einlesen(m)) state.SkipWithError("the import stopped");
    }
    D::Vergleichen(state, m);
}
BENCHMARK(BM_PlainWorkbookImport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The window needs an application; the offscreen platform needs no display;
// the remembered mapping goes to a settings folder of the run's own.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir einstellungen;
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    BenchSupport::InitializeInterleaved(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
