// The take-over of a bill of quantities of 998 items, each with a 10-line
// long text, into a new quote (rows built, long texts formatted and written,
// positions and header written), against reading the same item records and
// long-text chains and writing as many chains through the storage layer.
// The bill and the project are made here, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <QTemporaryDir>
#include <cstdio>

#include "base/core/FolderSettings.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/LVUebernahme.h"
#include "grid/core/GridModel.h"

namespace LVUebernahmeBenchDetail {

// The item records take the numbers 41 to 1038 in the `.PLV`, since item i is put at 40 + i.
constexpr int kPosten = 998;
constexpr int kTextZeilen = 10;

// The chooser answers with the bill; a message would tell of a fault.
class LVWahl : public zk::NoUserInteraction {
public:
    QString datei;
    // Whatever is asked for, the answer is `datei`, so it must be set before the take-over starts.
    std::optional<QString> chooseFile(const zk::FileRequest&) override { return datei; }
    int messageBox(const zk::MessageRequest& request) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return zk::NoUserInteraction::messageBox(request);
    }
};

// The bill `<dir>/Halle.PLV` with its `.PLT`, and the project `<dir>/Bau`.
struct Dateien {
    QTemporaryDir dir;
    QString lv, projekt;
    // Stays false if either file fails to open or a write fails; both benchmarks test it before
    // they time anything.
    bool built = false;

    Dateien() {
        lv = dir.filePath(QStringLiteral("Halle"));
        projekt = dir.filePath(QStringLiteral("Bau"));
        QString plv = lv + QStringLiteral(".PLV"), plt = lv + QStringLiteral(".PLT");
        qint16 k = 0, t = 0;
        qint32 letzter = 0, hoechster = 0;
        bool ko = false, to = false;
        if (!BIBModul01::DB_Open(plv, 100, k, letzter, ko) ||
            !BIBModul01::DB_Open(plt, 200, t, hoechster, to))
            return;
        GLTyp::LVKopfSatz kopf;
        kopf.Anteil1Titel = BIBModul01::PadRight(QStringLiteral("Lohn"), 10);
        kopf.Anteil2Titel = BIBModul01::PadRight(QStringLiteral("Sonstiges"), 10);
        bool ok = zk::storage::PutRecord(k, 2, kopf.toBytes()).ok();
        for (int i = 1; i <= kPosten && ok; ++i) {
            GLTyp::LVPosSatz s;
            GLTyp::LVPositionLeeren(s);
            // Items 1, 51, 101 and so on to 951 carry `LG`, 20 of the 998; the others carry two
            // blanks.
            s.Kenn = i % 50 == 1 ? QStringLiteral("LG") : QStringLiteral("  ");
            // Item 7 gets `01.0007`, filled up to 14 characters. The same padded text goes to the
            // chain call below and is used again when the chain is read.
            s.PosNr = BIBModul01::PadRight(QStringLiteral("01.%1").arg(i, 4, 10, QLatin1Char('0')), 14);
            s.Kurztext = BIBModul01::PadRight(QStringLiteral("Position %1").arg(i), 43);
            s.Einheit = QStringLiteral("m2  ");
            s.Menge = i;
            s.Anteil1 = 12.5, s.Anteil2 = 3.25;
            QString text;
            // Each line is filled to 103 characters, the width given to DB_TextLines, so the ten
            // lines stand one after another in 1030 characters without line breaks.
            for (int z = 1; z <= kTextZeilen; ++z)
                text += QStringLiteral("Zeile %1 der Leistungsbeschreibung von Position %2")
                            .arg(z)
                            .arg(i)
                            .leftJustified(103, u' ');
            // A new list of zeros for each item keeps block numbers of the previous item's chain
            // out of this one.
            QList<qint32> bloecke(1002, 0);
            ok = BIBModul01::DB_TextLines(2, 103, QStringLiteral("L"), s.PosNr, t, hoechster, bloecke, text,
                                          32).ok;
            // The chain has to be written before the item record, because the record holds the
            // chain's first block number, known only now.
            s.Feld225 = bloecke.at(1);
            ok = ok && zk::storage::PutRecord(k, 40 + i, s.toBytes()).ok();
        }
        built = ok && BIBModul01::DB_PutIndex(40 + kPosten, k);
        // Both channels are local to this constructor, so they are closed here, after a failed
        // write too; the benchmarks open the files again by name.
        BIBModul01::DB_Close(t, to);
        BIBModul01::DB_Close(k, ko);
    }
};

Dateien& TheFiles() {
    // Made on the first call, which both benchmarks place ahead of their timed loop, and then
    // shared. The temporary folder lasts until the program ends.
    static Dateien d;
    return d;
}

// The project's quote list: its header file and `.Z5F` open, a grid of its numbers.
struct Liste {
    qint16 kopf = 0, folge = 0;
    qint32 letzter = 0, hoechster = 0;
    bool ko = false, fo = false;
    QString datei;
    zk::grid::GridModel grid;
    // The library may call a benchmark function several times to find its iteration count. Each
    // call makes a new Liste on the same files, so a count starting again at 1 would repeat keys
    // already stored.
    inline static int naechste = 0;  // numbers go on across the benchmark's runs

    explicit Liste(const QString& projekt) : datei(projekt + QStringLiteral(".Z5A")) {
        QString k = datei, f = projekt + QStringLiteral(".Z5F");
        BIBModul01::DB_Open(k, 100, kopf, letzter, ko);
        BIBModul01::DB_Open(f, 200, folge, hoechster, fo);
        grid.setMaxCols(2);
        grid.setMaxRows(0);
    }
    ~Liste() {
        BIBModul01::DB_Close(folge, fo);
        BIBModul01::DB_Close(kopf, ko);
    }
    // The list's create step: the header of a new quote, completed by the
    // take-over's filling, goes in whole under the next number.
    bool neu(const zk::KopfFuellen& fuellen) {
        const modZk4_01::DokumentArtInfo& art = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
        QString key = QStringLiteral("%1").arg(++naechste, 6, 10, QLatin1Char('0'));
        QByteArray bytes = modZk4_01::NeuerDokumentKopf(art, key).bytes();
        // An empty function leaves the header as it was made. If the filling refuses, nothing is
        // inserted, but the number is already used up: after a failed 000007 the next try takes
        // 000008.
        if (fuellen && !fuellen(bytes)) return false;
        const zk::storage::KeyedInsertion e =
            zk::storage::InsertKeyedRecord(kopf, art.schluesselArt, key, bytes);
        if (e.last > 0) letzter = e.last;
        if (e.outcome != zk::storage::KeyedInsert::Inserted) return false;
        // The row is added only after a successful insertion and before its text is set, so the
        // active cell always ends on the quote just made.
        grid.setMaxRows(grid.maxRows() + 1);
        grid.setText(1, grid.maxRows(), key);
        grid.setActiveCell(1, grid.maxRows());
        return true;
    }
};

}  // namespace LVUebernahmeBenchDetail

static void BM_LVInDokument(benchmark::State& state) {
    namespace D = LVUebernahmeBenchDetail;
    if (!D::TheFiles().built) return state.SkipWithError("the bill could not be written");
    zk::InteractionSlot::Scope<D::LVWahl> wahl;
    wahl->datei = D::TheFiles().lv + QStringLiteral(".PLV");
    // The list works on `BauT.Z5A` and `BauT.Z5F`, while the other benchmark writes to `BauP.Z5F`,
    // so neither adds to the other's file.
    D::Liste liste(D::TheFiles().projekt + QStringLiteral("T"));
    // The function holds `liste` by reference, so `l` must not be used after `liste` is gone.
    const modZk4_01::LVListe l{[&](const zk::KopfFuellen& fuellen) { return liste.neu(fuellen); }, {}};
    bool ok = true;
    // After a failure the && skips the remaining take-overs, but the loop still runs out and the
    // error is reported behind it. Each successful round adds one more quote to the same files.
    for (auto _ : state)
        ok = ok && modZk4_01::LVInDokument(QStringLiteral("A"), liste.folge, liste.hoechster, l) ==
                       modZk4_01::LVErgebnis::Uebernommen;
    if (!ok) state.SkipWithError("a take-over failed");
}
BENCHMARK(BM_LVInDokument)->Unit(benchmark::kMillisecond);

static void BM_LVRecordsAndChains(benchmark::State& state) {
    namespace D = LVUebernahmeBenchDetail;
    if (!D::TheFiles().built) return state.SkipWithError("the bill could not be written");
    QString plv = D::TheFiles().lv + QStringLiteral(".PLV"), plt = D::TheFiles().lv + QStringLiteral(".PLT");
    QString z5f = D::TheFiles().projekt + QStringLiteral("P.Z5F");
    qint16 k = 0, t = 0, f = 0;
    qint32 letzter = 0, pltHoechster = 0, hoechster = 0;
    bool ko = false, to = false, fo = false;
    bool ok = BIBModul01::DB_Open(plv, 102, k, letzter, ko) &&
              BIBModul01::DB_Open(plt, 202, t, pltHoechster, to) &&
              BIBModul01::DB_Open(z5f, 200, f, hoechster, fo);
    // Every chain written below gets these 14 blanks where the bill's chains have their item
    // number.
    const QString t14(14, u' ');
    for (auto _ : state) {
        // Record 41 is the first item (40 + 1); the upper end comes from opening the `.PLV`.
        for (qint32 r = 41; r <= letzter && ok; ++r) {
            QByteArray bytes;
            ok = zk::storage::GetRecord(k, r, bytes).ok();
            const GLTyp::LVPosSatz s = GLTyp::LVPosSatz::fromBytes(bytes);
            QList<qint32> bloecke(1002, 0);
            // The chain's start goes back to index 1, the place it was taken from when the bill
            // was written.
            bloecke[1] = s.Feld225;
            QString text;
            ok = ok && BIBModul01::DB_TextLines(1, 103, QStringLiteral("L"), s.PosNr, t, pltHoechster,
                                                bloecke, text, 32);
            // The write gets its own zeroed list, so the block numbers of the chain just read from
            // the `.PLT` are not used for the `.Z5F`.
            QList<qint32> geschrieben(1002, 0);
            ok = ok && BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), t14, f, hoechster, geschrieben,
                                                text, 32);
        }
    }
    // Reached after a failure as well, so the channels are closed before the error is reported.
    BIBModul01::DB_Close(f, fo);
    BIBModul01::DB_Close(t, to);
    BIBModul01::DB_Close(k, ko);
    if (!ok) state.SkipWithError("a read or write failed");
}
BENCHMARK(BM_LVRecordsAndChains)->Unit(benchmark::kMillisecond);

// Formatting long texts needs the fonts of a QGuiApplication; the offscreen
// platform needs no display.
int main(int argc, char** argv) {
    // Must come before the QGuiApplication is made, which picks its platform then. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    // Qt sees only the program name, not the benchmark's arguments. It keeps a reference to this
    // count, so the variable has to live as long as `app`.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
