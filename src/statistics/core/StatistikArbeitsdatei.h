// The work file of one statistics run: fixed-length records in the temp
// folder, written 1, 2, 3 ... by the collection, sorted, read by the printouts.
//
// The file is the run's own: created exclusively under a fresh name with the
// prefix "Zk4Stat" and owner-only rights (an existing file is never taken),
// and removed when the object goes, whatever happened. The sort is stable by
// the first `schluessel` bytes: in memory up to `speicherGrenze` bytes of
// records, above that by sorted runs on disk merged into the file. Its reads
// and writes go through the storage layer's system calls, so a full disk is
// reported like one under the record files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace zk::statistics {

// Records held in memory at most while sorting (32 MiB).
inline constexpr qint64 kSortSpeicher = 32ll * 1024 * 1024;

class StatistikArbeitsdatei {
public:
    // Creates the file in `ordner` for records of `laenge` bytes; check ok().
    StatistikArbeitsdatei(const QString& ordner, int laenge, qint64 speicherGrenze = kSortSpeicher);
    ~StatistikArbeitsdatei();
    StatistikArbeitsdatei(const StatistikArbeitsdatei&) = delete;
    StatistikArbeitsdatei& operator=(const StatistikArbeitsdatei&) = delete;

    bool ok() const { return fehler_.isEmpty(); }
    // Why the file could not be created, written or sorted.
    QString fehler() const { return fehler_; }
    QString pfad() const { return pfad_; }
    int laenge() const { return laenge_; }
    qint32 anzahl() const { return anzahl_; }

    // Appends `satz` (cut or filled with 0 bytes to the length) as the next
    // record. Records are written in batches: false once a write failed, the
    // records of the failed batch then no longer counted.
    bool anfuegen(const QByteArray& satz);
    // Record `nr` (1 .. anzahl()), empty outside.
    QByteArray satz(qint32 nr);
    // Sorts records 1 .. anzahl() ascending by their first `schluessel` bytes,
    // records with equal keys kept in the order written.
    bool sortieren(int schluessel);

private:
    bool fehlerMelden(const QString& was, int err);
    bool pufferSchreiben();
    bool imSpeicherSortieren(int schluessel);
    bool inLaeufenSortieren(int schluessel);

    QString ordner_;
    int laenge_;
    qint64 grenze_;
    QString pfad_;
    std::unique_ptr<QFile> datei_;
    qint32 anzahl_ = 0;       // records appended
    qint32 geschrieben_ = 0;  // of these, records in the file
    QByteArray puffer_;       // appended records not yet written
    QString fehler_;
};

// A fresh file under `ordner` named `praefix` + random + `endung`, created
// exclusively with owner-only rights and open for reading and writing; none
// when no such file could be made (`fehler` then says why).
std::unique_ptr<QFile> EigeneDateiAnlegen(const QString& ordner, const QString& praefix,
                                          const QString& endung, QString& fehler);

}  // namespace zk::statistics
