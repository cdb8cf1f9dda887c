// The mail book with 100,000 entries: the view "Alle" (the selection and the
// rows set into a grid) against the floor of reading the same records
// sequentially and setting the same 13 cells; and "Anlegen" of 1,000 entries
// of today against the same keyed inserts of whole records through the
// storage layer, each after drawing its running number from record 2 under
// that record's lock.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "base/core/Clock.h"
#include "base/records/MailBookRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridModel.h"
#include "mailbook/core/POBearbeitenLogik.h"
#include "mailbook/core/POCls.h"

namespace MailBookBench {

constexpr int kEintraege = 100000;
constexpr int kNeue = 1000;

// A book of kEintraege entries dated before today, numbered 1..kEintraege.
class Buch {
public:
    // The book is first opened and closed through POCls, then filled through the storage layer,
    // which writes whole records at known positions instead of searching a place for each key.
    Buch() {
        pfad_ = dir_.filePath(QStringLiteral("Bench.PBU"));
        POCls po;
        po.DateiNamen(pfad_);
        po.OpenPO(100);
        po.ClosePO();
        QString p = pfad_;
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        BIBModul01::DB_Open(p, 100, kanal, letzter, offen);
        {
            // Held for all the writes and the index update. The inner block ends the lock before
            // DB_Close, while the channel is still open.
            zk::storage::StructureLock sperre(kanal);
            // Entry i goes into record 10 + i, so the entries fill records 11 to 100,010.
            // SequentiellInsGitter relies on this when it starts reading at 11.
            for (int i = 1; i <= kEintraege; ++i) {
                GLTyp::PBUSatz s;
                GLTyp::PBUSatzLeeren(s);
                // The integer division puts 20 entries on a day: i = 19 is still 2000-01-01, i =
                // 20 is 2000-01-02, and the last entry falls on 2013-09-09.
                const QDate tag = QDate(2000, 1, 1).addDays(i / 20);
                // The key is the date and the number, eight digits each, so i = 20 gives
                // 2000010200000020. Keys rise with i, which means the records are written in key
                // order already.
                s.Schluessel = tag.toString(QStringLiteral("yyyyMMdd")) +
                               QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
                // Every third entry is "A", which leaves 66,667 of the 100,000 as "E", the type
                // both view benchmarks select.
                s.typ = i % 3 ? QStringLiteral("E") : QStringLiteral("A");
                s.Art = qint16(i % 11);
                s.AdrMatch = QStringLiteral("K%1").arg(i % 5000).leftJustified(10);
                s.Adr = QStringLiteral("Adressat %1").arg(i).leftJustified(40);
                s.Pers = QStringLiteral("Frau Beispiel").leftJustified(40);
                s.PLZ = QStringLiteral("1010   ");
                s.Inh = QStringLiteral("Inhalt %1").arg(i).leftJustified(30);
                s.Zei = QStringLiteral("AB        ");
                (void)zk::storage::PutRecord(kanal, 10 + i, s.toBytes());
            }
            // The first eight bytes of record 2 hold the last running number drawn, here 00100000,
            // so the next entry receives 100001.
            QByteArray satz2(256, '\0');
            satz2.replace(0, 8, QByteArray::number(kEintraege).rightJustified(8, '0'));
            (void)zk::storage::PutRecord(kanal, 2, satz2);
            BIBModul01::DB_PutIndex(10 + kEintraege, kanal);
        }
        BIBModul01::DB_Close(kanal, offen);
    }
    QString pfad() const { return pfad_; }
    // A fresh copy to insert into.
    QString kopie(const QString& name) const {
        const QString ziel = dir_.filePath(name + QStringLiteral(".PBU"));
        // QFile::copy does not overwrite an existing file, so the previous round's copy must go
        // first. The .PBO file of the same name is removed too, so none is carried over from that
        // round.
        QFile::remove(ziel);
        QFile::remove(dir_.filePath(name + QStringLiteral(".PBO")));
        QFile::copy(pfad_, ziel);
        return ziel;
    }

private:
    QTemporaryDir dir_;
    QString pfad_;
};

// The book is built on the first call. Each benchmark makes that call before its loop or while its
// timer is paused, so writing the 100,000 entries is not measured.
Buch& Beispiel() {
    static Buch buch;
    return buch;
}

void AnsichtAlle(benchmark::State& state) {
    POCls po;
    po.DateiNamen(Beispiel().pfad());
    po.OpenPO(100);
    for (auto _ : state) {
        // Made anew in each round, so the selection starts from a fresh object every time; only
        // the open book is shared between rounds.
        POBearbeitenLogik logik(po, QStringLiteral("E"));
        int ansicht = POBearbeitenLogik::Alle;
        const QList<qint32> nr = logik.SatzNrSelektieren(ansicht, {});
        zk::grid::GridModel g;
        g.setRedraw(false);
        g.setMaxCols(13);
        g.setMaxRows(int(nr.size()));
        for (int a = 1; a <= nr.size(); ++a) {
            qint32 s = nr.at(a - 1);
            po.GetPO(s);
            // Zeile takes no record: it renders the one GetPO has just made current in po, so the
            // two calls must stay in this order. Its list counts from 0, the grid's columns from
            // 1.
            const QStringList z = logik.Zeile();
            for (int c = 1; c <= 13; ++c) g.setText(c, a, z.at(c - 1));
        }
        benchmark::DoNotOptimize(g.maxRows());
    }
    po.ClosePO();
}

void SequentiellInsGitter(benchmark::State& state) {
    QString p = Beispiel().pfad();
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    BIBModul01::DB_Open(p, 100, kanal, letzter, offen);
    for (auto _ : state) {
        zk::grid::GridModel g;
        g.setRedraw(false);
        g.setMaxCols(13);
        // The records are collected first because the grid needs its row count before the cells
        // are set, and the number of matches is known only after the whole pass. Reserving for all
        // entries avoids moving them as the vector grows.
        std::vector<GLTyp::PBUSatz> saetze;
        saetze.reserve(kEintraege);
        for (qint32 n = 11; n <= letzter; ++n) {
            QByteArray b(256, '\0');
            (void)zk::storage::GetRecord(kanal, n, b);
            GLTyp::PBUSatz s = GLTyp::PBUSatz::fromBytes(b);
            // Keeps undeleted entries of type "E", the type the view is opened with, so both sides
            // fill the same rows.
            if (s.Del == 0 && s.typ == u"E") saetze.push_back(std::move(s));
        }
        g.setMaxRows(int(saetze.size()));
        for (int a = 1; a <= int(saetze.size()); ++a) {
            const GLTyp::PBUSatz& s = saetze[size_t(a - 1)];
            const QString k = s.Schluessel;
            // Splits the key back into its parts: 2000010200000020 becomes 2000.01.02 in column 1
            // and 00000020 in column 2.
            g.setText(1, a, k.left(4) + u'.' + k.mid(4, 2) + u'.' + k.mid(6, 2));
            g.setText(2, a, k.mid(8));
            g.setText(3, a, s.typ.trimmed());
            g.setText(4, a, QString::number(s.Art));
            // A fixed text fills this column, so the floor includes no lookup of a name for Art.
            g.setText(5, a, QStringLiteral("Brief"));
            g.setText(6, a, s.AdrMatch.trimmed());
            g.setText(7, a, s.Adr.trimmed());
            g.setText(8, a, s.Pers.trimmed());
            g.setText(9, a, s.PLZ.trimmed());
            g.setText(10, a, s.Inh.trimmed());
            g.setText(11, a, s.Zei.trimmed());
            g.setText(12, a, QString::number(s.Del));
            g.setText(13, a, QString::number(s.zMemo));
        }
        benchmark::DoNotOptimize(g.maxRows());
    }
    BIBModul01::DB_Close(kanal, offen);
}

void Anlegen(benchmark::State& state) {
    const QString heute = zk::Clock::current().now().date().toString(QStringLiteral("dd.MM.yyyy"));
    for (auto _ : state) {
        // Copying, opening and closing the book stay outside the clock. Each round needs its own
        // copy, or the second would insert into 101,000 entries instead of 100,000.
        state.PauseTiming();
        POCls po;
        po.DateiNamen(Beispiel().kopie(QStringLiteral("Anlegen")));
        po.OpenPO(100);
        state.ResumeTiming();
        for (int i = 0; i < kNeue; ++i) {
            // Both strings are set up anew for each entry, so nothing a call may leave in them
            // reaches the next one.
            QString d = heute, nr;
            po.NewPO(d, QStringLiteral("E"), nr, QStringLiteral("AB"));
        }
        state.PauseTiming();
        po.ClosePO();
        state.ResumeTiming();
    }
}

void DirekteEinfuegungen(benchmark::State& state) {
    const QString tag = zk::Clock::current().now().date().toString(QStringLiteral("yyyyMMdd"));
    // The book is made before the timed loop; each round inserts into a fresh copy of it.
    const Buch& buch = Beispiel();
    for (auto _ : state) {
        state.PauseTiming();
        QString p = buch.kopie(QStringLiteral("Direkt"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        BIBModul01::DB_Open(p, 100, kanal, letzter, offen);
        state.ResumeTiming();
        for (int i = 1; i <= kNeue; ++i) {
            // The running number is read from record 2 and written back
            // under that record's lock, as any desk must draw it: a number
            // counted here would be drawn twice by two desks at once.
            qint64 nummer = 0;
            {
                // The lock covers reading, raising and writing back the number, and ends with this
                // block, before the slower keyed insert begins.
                zk::storage::RecordLock sperre(kanal, 2, GLTyp::PBUSatz::kSize);
                QByteArray satz2(256, '\0');
                (void)zk::storage::GetRecord(kanal, 2, satz2);
                // From 00100000 this draws 100001 and writes back 00100001. Padding to eight
                // digits keeps the replaced part at its width and the record at 256 bytes.
                nummer = satz2.left(8).toLongLong() + 1;
                satz2.replace(0, 8, QByteArray::number(nummer).rightJustified(8, '0'));
                (void)zk::storage::PutRecord(kanal, 2, satz2);
            }
            GLTyp::PBUSatz s;
            GLTyp::PBUSatzLeeren(s);
            s.typ = QStringLiteral("E");
            s.Zei = QStringLiteral("AB        ");
            QString key = tag + QStringLiteral("%1").arg(nummer, 8, 10, QLatin1Char('0'));
            const auto ein = zk::storage::InsertKeyedRecord(kanal, 200, key, s.toBytes());
            benchmark::DoNotOptimize(ein.recNo);
        }
        state.PauseTiming();
        BIBModul01::DB_Close(kanal, offen);
        state.ResumeTiming();
    }
}

}  // namespace MailBookBench

// The views run two rounds in each of five repetitions. The inserts below run six rounds, each
// into a new copy.
BENCHMARK(MailBookBench::AnsichtAlle)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5);
BENCHMARK(MailBookBench::SequentiellInsGitter)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5);
BENCHMARK(MailBookBench::Anlegen)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(MailBookBench::DirekteEinfuegungen)->Unit(benchmark::kMillisecond)->Iterations(6);

int main(int argc, char** argv) {
    // A platform already chosen in the environment is kept; offscreen is only the fallback.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Qt is shown the program name alone, so the benchmark options do not reach it.
    // QGuiApplication keeps a reference to this count, which must therefore live as long as the
    // application object.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
