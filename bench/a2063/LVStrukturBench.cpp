// The structure check of a bill of quantities of 20,000 records in the
// A 2063 numbering (main, upper, work and sub-groups, base-text headings
// and their positions), against the floor of reading the same records once
// through the storage layer, record by record as the check reads them.
#include <string>

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTemporaryDir>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/CurrentProject.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace LVStrukturBench {

using namespace zk::a2063;

// Upper limit for the generated records. Every loop in LVSaetze tests it before adding, so the
// count stops exactly here, even in the middle of a group.
constexpr int kSaetze = 20000;

// Pads but does not cut: 7 gives "07", while 100 would stay three characters wide and break the
// two characters each group level occupies.
QString Zwei(int n) { return QString::number(n).rightJustified(2, u'0'); }

// The records of a sound bill of quantities: each base-text heading with
// twelve positions numbered by two digits and three by a letter.
QByteArray LVSaetze(int& anzahl) {
    QByteArray alle;
    anzahl = 0;
    QString letzterKenn;
    // Appends one record and keeps its trimmed Kenn. A position passes a single blank, so an empty
    // letzterKenn means that the last record is a position.
    auto satz = [&](const char* kenn, const QString& nr) {
        GLTyp::LVPosSatz s;
        s.Kenn = QString::fromLatin1(kenn);
        s.PosNr = nr;
        s.Kurztext = QStringLiteral("Kurztext ") + nr;
        alle += s.toBytes();
        ++anzahl;
        letzterKenn = s.Kenn.trimmed();
    };
    // A full main group holds 7,839 records: 16 per GP, 145 per UG, 1,306 per LG and 3,919 per OG.
    // The limit of 20,000 therefore falls in the third one, at position 030201030713.
    for (int hg = 1; anzahl < kSaetze; ++hg) {
        const QString h = Zwei(hg);
        satz("HG", h);
        for (int og = 1; og <= 2 && anzahl < kSaetze; ++og) {
            const QString o = h + Zwei(og);
            satz("OG", o);
            for (int lg = 1; lg <= 3 && anzahl < kSaetze; ++lg) {
                const QString l = o + Zwei(lg);
                satz("LG", l);
                for (int ug = 1; ug <= 9 && anzahl < kSaetze; ++ug) {
                    const QString u = l + Zwei(ug);
                    satz("UG", u);
                    for (int gp = 1; gp <= 9 && anzahl < kSaetze; ++gp) {
                        const QString g = u + Zwei(gp);
                        satz("GP", g);
                        for (const char* p : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "11",
                                              "12", "13", "A", "B", "C"})
                            if (anzahl < kSaetze) satz(" ", g + QString::fromLatin1(p));
                    }
                }
            }
        }
    }
    // A bill of quantities ends with a position.
    while (!letzterKenn.isEmpty()) {
        // Drops trailing headings until a position is last, which needs a limit large enough for
        // at least one position. With 20,000 the list already ends with a position and nothing is
        // dropped.
        alle.chop(kLVSatzLaenge);
        --anzahl;
        letzterKenn = GLTyp::LVPosSatz::fromBytes(alle.right(kLVSatzLaenge)).Kenn.trimmed();
    }
    return alle;
}

// Owns the temporary directory with the project's file. QTemporaryDir deletes it on destruction,
// so the object has to outlive every read of that file.
class LV {
public:
    LV() {
        // CheckLVStruktur is given no path, so the project has to be set here before the check
        // runs.
        zk::currentProject().gProjekt = dir_.filePath(QStringLiteral("Bau"));
        zk::currentProject().gLVModus = 2;
        QString datei = dir_.filePath(QStringLiteral("Bau.PLV"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        int anzahl = 0;
        const QByteArray saetze = LVSaetze(anzahl);
        // Records are numbered from 1, hence the byte offset of first number minus one, widened to
        // 64 bits before multiplying. The index gets the number of the last record written. A
        // failing step skips the rest, but the close still runs.
        ok_ = BIBModul01::DB_Open(datei, 999, kanal, letzter, offen) &&
              BIBModul01::DB_Open(datei, 100, kanal, letzter, offen) &&
              zk::storage::PutBytes(kanal, qint64(kLVErsterPositionsSatz - 1) * kLVSatzLaenge, saetze).ok() &&
              BIBModul01::DB_PutIndex(kLVErsterPositionsSatz - 1 + anzahl, kanal);
        BIBModul01::DB_Close(kanal, offen);
        saetze_ = anzahl;
    }
    bool ok() const { return ok_; }
    int saetze() const { return saetze_; }
    QString datei() const { return dir_.filePath(QStringLiteral("Bau.PLV")); }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
    int saetze_ = 0;
};

void BM_CheckLVStruktur(benchmark::State& state) {
    LV lv;
    if (!lv.ok()) return state.SkipWithError("the bill of quantities could not be written");
    // Built once outside the loop, so its construction is not timed.
    ABFComCls engine([](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    });
    for (auto _ : state) {
        QString nr, meldung;
        qint32 satz = 0;
        // The result is a text, not a bool: anything but "True" ends the run with the number and
        // message the check handed back.
        if (engine.CheckLVStruktur(nr, satz, 0, meldung) != u"True") {
            state.SkipWithError(("the check failed at " + nr + ": " + meldung).toStdString().c_str());
            break;
        }
    }
    state.counters["Saetze"] = lv.saetze();
}
BENCHMARK(BM_CheckLVStruktur)->Unit(benchmark::kMillisecond);

// The floor: the same records read once, one by one.
void BM_RecordsRead(benchmark::State& state) {
    LV lv;
    if (!lv.ok()) return state.SkipWithError("the bill of quantities could not be written");
    for (auto _ : state) {
        QString datei = lv.datei();
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        // Opening and closing lie inside the timed loop, so the floor includes them. The open also
        // supplies letzter, the bound of the record loop.
        BIBModul01::DB_Open(datei, 102, kanal, letzter, offen);
        QByteArray puffer(kLVSatzLaenge, '\0');
        qint64 summe = 0;
        for (qint32 i = kLVErsterPositionsSatz; i <= letzter; ++i) {
            if (!zk::storage::GetRecord(kanal, i, puffer).ok()) {
                state.SkipWithError("a read failed");
                // Leaves only the record loop, so the channel is still closed below.
                break;
            }
            // Summing one byte per record, with DoNotOptimize below, keeps the data read in use.
            summe += puffer.at(6);
        }
        BIBModul01::DB_Close(kanal, offen);
        benchmark::DoNotOptimize(summe);
    }
    state.counters["Saetze"] = lv.saetze();
}
BENCHMARK(BM_RecordsRead)->Unit(benchmark::kMillisecond);

}  // namespace LVStrukturBench

BENCHMARK_MAIN();
