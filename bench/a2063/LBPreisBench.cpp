// The price import of a service description of 5,000 positions into a bill
// of quantities of 5,000 position records (each position matches one
// record), against the floor of reading every record and reading and
// writing each matched one back through the storage layer directly.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTemporaryDir>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace LBPreisBench {

using namespace zk::a2063;

// Sets both the record count and the number of phase positions. The final check in
// BM_LBPreisImport also compares against it.
constexpr int kPositionen = 5000;

// The base of 100000 keeps each number at six digits plus the letter: 0 gives "100000A", 4999
// gives "104999A". The numbers are therefore unique and ascend as text in record order.
QString Nummer(int i) { return QStringLiteral("%1A").arg(i + 100000, 6, 10, QLatin1Char('0')); }

// Answers No: the protocol is not printed.
class KeinProtokoll : public zk::NoUserInteraction {
public:
    int messageBox(const zk::MessageRequest&) override { return zk::MsgAnswer::vbNo; }
};

// Builds the two sides of the import from the same Nummer(i): a ".PLV" on disk and a phase in
// memory. The directory lives as long as the object, so a Projekt must outlast each use of its
// file.
class Projekt {
public:
    Projekt() {
        // The project is named by its path without an extension; the ".PLV" written below has the
        // same base name.
        zk::currentProject().gProjekt = dir_.filePath(QStringLiteral("Bau"));
        QString datei = dir_.filePath(QStringLiteral("Bau.PLV"));
        QByteArray alle;
        for (int i = 0; i < kPositionen; ++i) {
            GLTyp::LVPosSatz s;
            GLTyp::LVPositionLeeren(s);
            // Must equal the position the record gets in the file, counted from 1.
            s.SatzNr = kLVErsterPositionsSatz + i;
            s.PosNr = Nummer(i);
            s.Einheit = QStringLiteral("m2");
            s.Kurztext = QStringLiteral("Kurztext %1").arg(i);
            // The records are joined into one block and written with a single call, so each must
            // be exactly kLVSatzLaenge bytes long.
            alle += s.toBytes();
        }
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        // Each step runs only if the one before succeeded. Records count from 1, so record n
        // starts at byte (n - 1) * kLVSatzLaenge. The index then receives the number of the last
        // record, first + 4999, which the readers get back as `letzter`.
        ok_ = BIBModul01::DB_Open(datei, 999, kanal, letzter, offen) &&
              BIBModul01::DB_Open(datei, 100, kanal, letzter, offen) &&
              zk::storage::PutBytes(kanal, qint64(kLVErsterPositionsSatz - 1) * kLVSatzLaenge, alle).ok() &&
              BIBModul01::DB_PutIndex(kLVErsterPositionsSatz - 1 + kPositionen, kanal);
        BIBModul01::DB_Close(kanal, offen);
        phase_ = std::make_shared<AbfComPhase>();
        phase_->Header = std::make_shared<AbfComHeader>();
        phase_->Header->LBKenndaten = std::make_shared<AbfComLBKenndaten>();
        phase_->Header->Preisangaben = std::make_shared<AbfComPreisangaben>();
        phase_->Header->Preisangaben->Waehrung = QStringLiteral("EUR");
        for (int i = 0; i < kPositionen; ++i) {
            auto p = phase_->PositionsListe.Add();
            p->PosNr = Nummer(i);
            p->Art = 5;
            p->Einheit = QStringLiteral("m2");
            p->PositionsPreis = std::make_shared<AbfComPositionPreis>();
            // The two shares add up to i + 1, so each position has a different price. The last one
            // gives 4999 + 1 = 5000, the value checked after the import.
            p->PositionsPreis->Anteil1 = i;
            p->PositionsPreis->Anteil2 = 1;
        }
    }
    bool ok() const { return ok_; }
    QString datei() const { return dir_.filePath(QStringLiteral("Bau.PLV")); }
    std::shared_ptr<AbfComPhase> phase() const { return phase_; }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
    std::shared_ptr<AbfComPhase> phase_;
};

// The lambda holds the store by shared pointer: each library object it makes works on the same
// store, which lives at least as long as the factory.
AbfComFabrik Speicher(std::shared_ptr<MemoryExchangeStore> store) {
    return [store](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>(store);
    };
}

void BM_LBPreisImport(benchmark::State& state) {
    Projekt projekt;
    if (!projekt.ok()) return state.SkipWithError("the bill of quantities could not be written");
    // Must be in place before the first import and stay until the last, so that no message waits
    // for an answer.
    zk::InteractionSlot::Scope<KeinProtokoll> antwort;
    auto store = std::make_shared<MemoryExchangeStore>();
    ABFComCls engine(Speicher(store));
    // Both factories share one store, so what one library object puts there the other can find.
    engine.xplvFabrik = Speicher(store);
    for (auto _ : state) {
        // Hands over a pointer to the one phase built before the clock started. The file is not
        // reset between iterations, so later ones import over records already priced.
        engine.AbfComPhase_ = projekt.phase();
        if (!engine.LBPreisImport(QStringLiteral("LB.onlb"), false, false, 1, 2)) {
            state.SkipWithError("the price import failed");
            break;
        }
    }
    // The last record holds the sum of the last position's split prices (one share).
    QString datei = projekt.datei();
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    QByteArray puffer(kLVSatzLaenge, '\0');
    if (BIBModul01::DB_Open(datei, 102, kanal, letzter, offen) &&
        zk::storage::GetRecord(kanal, letzter, puffer).ok() &&
        GLTyp::LVPosSatz::fromBytes(puffer).Anteil1 != kPositionen)
        state.SkipWithError("the prices were not written");
    BIBModul01::DB_Close(kanal, offen);
    state.counters["Positionen"] = kPositionen;
}
BENCHMARK(BM_LBPreisImport)->Unit(benchmark::kMillisecond);

// The floor: every record read once, then each read and written back.
void BM_RecordsReadAndWritten(benchmark::State& state) {
    Projekt projekt;
    if (!projekt.ok()) return state.SkipWithError("the bill of quantities could not be written");
    for (auto _ : state) {
        QString datei = projekt.datei();
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        // Opening and closing belong to the measured time, once per iteration.
        BIBModul01::DB_Open(datei, 103, kanal, letzter, offen);
        QByteArray puffer(kLVSatzLaenge, '\0');
        qint64 summe = 0;
        for (qint32 i = kLVErsterPositionsSatz; i <= letzter; ++i) {
            if (!zk::storage::GetRecord(kanal, i, puffer).ok()) {
                state.SkipWithError("a read failed");
                break;
            }
            // Summing a decoded field gives the first pass a result, which DoNotOptimize below
            // keeps alive.
            summe += GLTyp::LVPosSatz::fromBytes(puffer).PosNr.size();
        }
        // The second pass reads each record again instead of keeping it from the first. All
        // records take part, since every one has a matching position.
        for (qint32 i = kLVErsterPositionsSatz; i <= letzter; ++i) {
            GLTyp::LVPosSatz s;
            if (!zk::storage::GetRecord(kanal, i, puffer).ok()) break;
            s = GLTyp::LVPosSatz::fromBytes(puffer);
            // Only this field changes; the rest of the record goes back as it was read.
            s.Anteil1 = i;
            if (!zk::storage::PutRecord(kanal, i, s.toBytes()).ok()) {
                state.SkipWithError("a write failed");
                break;
            }
        }
        BIBModul01::DB_Close(kanal, offen);
        benchmark::DoNotOptimize(summe);
    }
    state.counters["Saetze"] = kPositionen;
}
BENCHMARK(BM_RecordsReadAndWritten)->Unit(benchmark::kMillisecond);

}  // namespace LBPreisBench

BENCHMARK_MAIN();
