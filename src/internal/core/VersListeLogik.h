// The dispatch list without its window: which price-list articles are listed
// as modules, the selection string of the picked ones, the module groups a
// customer's module codes set, and the text of "AUSGABE.TXT" with its legend.
//
// The calculation data-set codes ("17...", in flag order) and the legend
// texts are data of the program folder (kDatendatei); without that file the
// neutral texts below stand in.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace VersListe {

inline constexpr const char* kDatendatei = "Zk4Versandliste.txt";
inline constexpr int kFlags = 150;
inline constexpr int kFelder = 100;

struct Daten {
    QStringList codes17;             // the n-th sets flag 99 + n (at most 38)
    std::map<int, QString> legende;  // flag -> legend text (53 flags)
};

// The neutral data: "Modulgruppe n" and "1nn - Kalkulationsdatensatz n", no "17" codes.
Daten Neutral();
// Reads the data file: lines "L", TAB, flag, TAB, text and "C", TAB, code
// (Windows-1252); a missing file gives Neutral().
Daten Lesen(const QString& pfad);
QByteArray DatenBytes(const Daten& daten);

// The list entry of an article: number (trimmed, in 14), blank, text (40),
// blank, unit (4).
QString Eintrag(const QString& artNr, const QString& bez, const QString& eh);
// An article number (trimmed) that the list shows.
bool ImFilter(const QString& nr);
// The flags a module code (trimmed) sets; none for an unknown code.
std::vector<int> Flags(const QString& code, const Daten& daten);
// "|" and, for every picked entry, its first 15 characters and "|".
QString Auswahl(const QStringList& gewaehlteEintraege);
// fields(1..100) of a customer row (index 0 unused).
QStringList FelderTrennen(const QString& zeile);
// The whole output file for these customer rows.
QByteArray Ausgabe(const QString& auswahl, const QStringList& zeilen, const Daten& daten);
// Writes `bytes` whole in place of `pfad` (through a temporary file); the error, empty on success.
QString Schreiben(const QString& pfad, const QByteArray& bytes);

}  // namespace VersListe
