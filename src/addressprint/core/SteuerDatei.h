// Serial-letter control files: the recipients of a serial-letter or label
// run, one row per recipient, with each column's maximum length and header
// text. The file format and its checks are described in FORMAT.md beside
// this file.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace zk::adressdruck {

// Columns of the standard layout (counted from 1).
namespace SteuerSpalte {
enum : int {
    Match = 1,
    KdNr,
    UIDNr,
    Anr,
    Nam1,
    Nam2,
    Nam3,
    PLZ,
    Ort,
    Str,
    Pf,
    Tel1,
    Tel2,
    Fax,
    ApAnr,
    ApNam1,
    ApNam2,
    ApSex,
    Projekt,
    LV1,
    LV2,
    LV3,
    LV4,
    Firma,
    Reserve,
    Benutzer,
    Email,
    Land
};
}

struct SteuerDatei {
    static constexpr int kSpalten = 28;      // the standard layout; older files have fewer
    static constexpr int kAlteSpalten = 26;  // the layout before e-mail and country
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
    static constexpr int kMaxZeilen = 100000;
    static constexpr int kMaxLaenge = 32767;
    static constexpr const char* kKennung = "ZK4-SBSt 1";

    QList<int> laengen;         // per column
    QStringList kopf;           // per column
    QList<QStringList> zeilen;  // each as many cells as columns

    int spalten() const { return static_cast<int>(laengen.size()); }

    // An empty file of the standard layout (or its first `spalten` columns).
    static SteuerDatei Standard(int spalten = kSpalten);

    // The bytes of the file.
    QByteArray Bytes() const;

    struct Gelesen {
        bool ok = false;
        int zeile = 0;   // the line that failed, from 1
        QString fehler;  // why (for the message)
    };
    // Reads `bytes` into `datei`; on failure `datei` is left as it was.
    static Gelesen Lesen(const QByteArray& bytes, SteuerDatei& datei);
    // Reads the file at `pfad` (limits checked before it is read whole).
    static Gelesen LesenDatei(const QString& pfad, SteuerDatei& datei);

    // Writes the file through a temporary file that replaces the old one
    // only when complete; the reason on failure, empty on success.
    QString Schreiben(const QString& pfad) const;

    // Cell by cell, for a holder with a cell store of its own (the editor's
    // grid), so that no row list is built between the file and the store.
    // Rows and columns are counted from 0 here.
    using ZeilenZahl = std::function<void(int zeilen)>;
    using ZelleSetzen = std::function<void(int zeile, int spalte, QString&& text)>;
    // A cell as the holder keeps it (the reference is read before the next call).
    using ZelleHolen = std::function<const QString&(int zeile, int spalte)>;
    // Checks the whole of `bytes` first; only then, for a sound file, sets
    // `laengen` and `kopf` (the rows are not touched), calls `zahl` once with
    // the row count and `zelle` for each non-empty cell, cut to its column.
    // On failure nothing is called and nothing changed.
    Gelesen LesenIn(const QByteArray& bytes, const ZeilenZahl& zahl, const ZelleSetzen& zelle);
    Gelesen LesenDateiIn(const QString& pfad, const ZeilenZahl& zahl, const ZelleSetzen& zelle);
    // The bytes of a file of this layout with `zeilen` rows taken from `zelle`.
    QByteArray Bytes(int zeilen, const ZelleHolen& zelle) const;
    QString Schreiben(const QString& pfad, int zeilen, const ZelleHolen& zelle) const;
};

}  // namespace zk::adressdruck
