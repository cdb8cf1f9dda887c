// What the three price-list imports share: the target pair worked on under
// temporary names, the checks of records from elsewhere, the currency
// number, the chains of a new article and the progress display.
//
// An import never writes the target itself. `ImportZiel` claims the target's
// .ZMP and .ZMF (refused while any channel anywhere has one open), makes a
// work pair in a folder of its own beside the target (for imports into an
// existing list a copy of it, so its header tables stay), and only
// `einsetzen` puts the work pair in place of the target, through
// DateipaarErsetzen. Until then, and after any refusal, failure or cancel,
// the target is exactly as it was; the work folder goes with the object.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "base/core/ImportBilanz.h"
#include "base/records/RecordLayout.h"
#include "base/storage/FileClaim.h"

namespace zk::pricelist {

// The end of an import: done, or refused with the message the user sees.
struct ImportErgebnis {
    bool ok = false;
    QString meldung;          // the refusal, or notes at the end of a done import
    zk::ImportBilanz bilanz;  // what a done import took, skipped and dropped
    static ImportErgebnis Fertig(QString hinweis = {}) { return {true, std::move(hinweis), {}}; }
    // Done, its summary the notes.
    static ImportErgebnis Fertig(const zk::ImportBilanz& b) { return {true, b.Text(), b}; }
    static ImportErgebnis Abgelehnt(QString m) { return {false, std::move(m), {}}; }
};

class ImportZiel {
public:
    // `ziel` is the target's base path (without extension); with `bestand`
    // the work pair starts as a copy of an existing target.
    ImportZiel(const QString& ziel, bool bestand);
    ImportZiel(const ImportZiel&) = delete;
    ImportZiel& operator=(const ImportZiel&) = delete;

    // Empty when the work pair is ready; else the refusal.
    const QString& fehler() const { return fehler_; }
    // The work pair's base path: open its .ZMP and .ZMF.
    QString arbeit() const;
    // Puts the work pair in place of the target; the refusal on failure.
    std::optional<QString> einsetzen();

private:
    QString ziel_;
    QString fehler_;
    std::unique_ptr<zk::storage::FileClaim> zmp_, zmf_;
    std::unique_ptr<QTemporaryDir> ordner_;
};

// The work pair's two files open for the run: the .ZMP for writing (mode
// 103, created when missing), the .ZMF (201). Closed by `schliessen` or when
// the object goes.
class Arbeitsdateien {
public:
    explicit Arbeitsdateien(const QString& basis);
    ~Arbeitsdateien() { schliessen(); }
    Arbeitsdateien(const Arbeitsdateien&) = delete;
    Arbeitsdateien& operator=(const Arbeitsdateien&) = delete;
    bool offen() const { return zmp > 0 && zmf > 0; }
    // The .ZMP's path, for the sort after closing.
    const QString& zmpPfad() const { return zmpPfad_; }
    void schliessen();
    // Ends the progress display, closes both files and gives the refusal `m`.
    ImportErgebnis abbrechen(const QString& m);

    qint16 zmp = 0, zmf = 0;
    qint32 letzter = 1;    // the .ZMP's last record number
    qint32 hoechster = 0;  // the .ZMF's highest block

private:
    QString zmpPfad_;
    bool zmpWarOffen_ = false, zmfWarOffen_ = false;
};

// A record of a file from elsewhere, checked and made usable: every double
// finite and within +-1e12 (else `fehler` names the field), every NUL byte
// of a text field read as a blank.
struct GeprueftSatz {
    QByteArray bytes;
    QString fehler;
};
GeprueftSatz SatzPruefen(QByteArray bytes, std::span<const GLTyp::FieldInfo> felder);
// The message of a refused record `satzNr` of `datei`.
QString SatzFehler(const QString& datei, qint32 satzNr, const QString& grund);

// A record file from elsewhere, opened read-only (mode 102): refused with a
// message when it is missing, when its header does not fit its size (checked
// before it is opened: zk::storage::SatzdateiPruefen), when it cannot be
// opened or is shorter than its header says (its first missing record named).
class Quelldatei {
public:
    Quelldatei(const QString& pfad, qint16 satzLaenge);
    ~Quelldatei();
    Quelldatei(const Quelldatei&) = delete;
    Quelldatei& operator=(const Quelldatei&) = delete;
    const QString& fehler() const { return fehler_; }
    qint16 kanal() const { return kanal_; }
    qint32 letzter() const { return letzter_; }
    // Record `nr` checked against `felder`; nothing with `fehler` set when it fails.
    std::optional<QByteArray> satz(qint32 nr, std::span<const GLTyp::FieldInfo> felder,
                                   QString& fehler) const;

private:
    QString pfad_;
    qint16 satzLaenge_;
    qint16 kanal_ = 0;
    qint32 letzter_ = 0;
    bool warOffen_ = false;
    QString fehler_;
};

// The base path of a chosen file: its folder and its name without extension.
QString BasisPfad(const QString& gewaehlt);

// A chain file from elsewhere, opened read-only by byte position (mode 202);
// channel 0 when it is missing or cannot be opened.
class Kettendatei {
public:
    explicit Kettendatei(const QString& pfad);
    ~Kettendatei();
    Kettendatei(const Kettendatei&) = delete;
    Kettendatei& operator=(const Kettendatei&) = delete;
    qint16 kanal = 0;
    qint32 hoechster = 0;

private:
    bool warOffen_ = false;
};

// The currency number of `code` in the program's list (EUR 0), -1 when the
// code is not there.
int WaehrungsNummer(const QString& code);

// The progress display of a run (codes 1, 2 every tenth number, 3).
void FortschrittStart(qint32 von, qint32 bis);
void FortschrittSchritt(qint32 nr);
void FortschrittEnde();

}  // namespace zk::pricelist
