// Serial-letter control files: the recipients of a serial-letter or label
// run, one row per recipient, with each column's maximum length and header
// text. The file format and its checks are described in FORMAT.md beside
// this file.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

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

    // The rows of a file as read, each still a line of the file, for a
    // holder that decodes a row only when it is used (the editor's grid).
    struct Roh {
        struct Zeile {
            qsizetype start = 0;   // in `bytes`
            qsizetype laenge = 0;  // without the line end
            // Written back as it stands, the line gives the very bytes its
            // decoded cells would: one cell per column, none to be cut,
            // sound UTF-8 and no bare CR.
            bool wieGelesen = false;
        };
        QByteArray bytes;
        std::vector<Zeile> zeilen;
        // The line of row `zeile` (from 0) where it can be written back as read.
        std::optional<QByteArrayView> WieGelesen(int zeile) const;
    };
    // Checks the whole of `bytes` in one pass; only then, for a sound file,
    // sets `laengen` and `kopf` (the rows are not touched) and `roh`. On
    // failure nothing is changed.
    Gelesen LesenRoh(QByteArray bytes, Roh& roh);
    Gelesen LesenDateiRoh(const QString& pfad, Roh& roh);
    // The cells of row `zeile` of `roh` (from 0) into zellen[0 .. spalten - 1],
    // each cut to its column; cells the line lacks are left as they are.
    void Zerlegen(const Roh& roh, int zeile, QString* zellen) const;

    // Writing from a holder with a cell store of its own; rows and columns
    // from 0. A row whose line `roh` gives goes out as that line; the cells
    // of any other row come from `zelle` (the reference is read before the
    // next call).
    using ZeileRoh = std::function<std::optional<QByteArrayView>(int zeile)>;
    using ZelleHolen = std::function<const QString&(int zeile, int spalte)>;
    QByteArray Bytes(int zeilen, const ZeileRoh& roh, const ZelleHolen& zelle) const;
    QString Schreiben(const QString& pfad, int zeilen, const ZeileRoh& roh, const ZelleHolen& zelle) const;
};

}  // namespace zk::adressdruck
