// The stored calculation lines: the quantity ("m") and price ("p")
// calculations of a position and the global variables ("g") of a quote,
// each a continuation chain of the project's continuation file with lines of
// 149 bytes and no owner key.
//
// A line holds the formula text blank-padded to its width, the value of its
// last evaluation as an 8-byte double behind it, and bytes 0 elsewhere; line
// 1 of a quote's "m" chain also holds the quantity reserve (double at
// position 139) and the rounding choice (16-bit integer at 147). The chain
// I/O goes through DB_Folgedaten (base/storage/Chains.h).
#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>

namespace Berechnungszeilen {

// A chain kind: its letter, the most lines, the formula width and the
// 1-based position of the value.
struct Art {
    char16_t buchstabe;
    int maxZeilen;
    int formelBreite;
    int wertPosition;
};
inline constexpr Art kMenge{u'm', 50, 52, 53};
inline constexpr Art kPreis{u'p', 50, 52, 53};
inline constexpr Art kGlobal{u'g', 30, 40, 41};

constexpr int kBreite = 149;
constexpr int kReservePosition = 139;
constexpr int kRundungPosition = 147;

struct Zeile {
    QString formel;
    double wert = 0;
};

// The reserve in percent and the rounding choice of a quote's quantity calculation.
struct Kopf {
    double reserve = 0;
    qint16 rundung = 0;  // 0 "2 - Nachkomma", 1 "1 - Nachkomma", 2 "0 - Nachkomma", 3 "D - Dynamisch"
};

// The number of lines a writer stores: the last one whose formula is not
// blank (`leerGenuegt`: not empty, as the auxiliary sheet counts); 0 for none.
int ZeilenZuSchreiben(const std::vector<Zeile>& zeilen, bool leerGenuegt = false);

// One stored line of 149 bytes; with `kopf` the reserve and rounding of line 1.
QByteArray Packen(const Art& art, const Zeile& zeile, const std::optional<Kopf>& kopf = std::nullopt);
// The formula (its full width, blanks kept) and the value of a stored line.
Zeile Lesen(const Art& art, const QByteArray& zeile);
// The reserve and rounding of line 1. A rounding outside 0 to 3 reads as 0.
Kopf KopfLesen(const QByteArray& zeile1);
// The line with a new value at the value position and nothing else changed.
QByteArray WertErsetzen(const Art& art, QByteArray zeile, double wert);

// A chain as read: its lines (149 bytes each) and its block list, which the
// next write of the same chain reuses.
struct Kette {
    std::vector<QByteArray> zeilen;
    QList<qint32> bloecke;
};

// Reads the chain whose first block is `erster` on the open channel; at most
// the kind's lines are kept. A first block of 0 gives no lines.
bool KetteLesen(qint16 kanal, const Art& art, qint32 erster, Kette& kette);
// Writes kette.zeilen as the chain, reusing its blocks; `erster` receives the
// first block (0 when there is no line).
bool KetteSchreiben(qint16 kanal, const Art& art, Kette& kette, qint32& erster);
// The lines a writer stores for `zeilen` (n of ZeilenZuSchreiben), line 1
// with `kopf` when given and n is at least 1.
std::vector<QByteArray> Schreibzeilen(const Art& art, const std::vector<Zeile>& zeilen,
                                      const std::optional<Kopf>& kopf = std::nullopt,
                                      bool leerGenuegt = false);

}  // namespace Berechnungszeilen
