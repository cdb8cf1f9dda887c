// The formula values of one measurement row on their way into the exchange
// library: read from the row's value block into a working table, kept or
// dropped by the presence mask (a value reaches the library only when its
// cell is marked; the formula catalogue marks none in this program), and
// entered into the value table of the line's standard formula. The rows of
// the formula numbers above 900 become standard formulas 120 (903), 10
// (904) and 11 (905) or plain value lines.
//
// A value block of more than 201 rows, or a row that a rule computes outside
// 1 to 201, is a failure before anything is entered.
#pragma once

#include <bitset>

#include <QByteArray>
#include <QString>

#include "a2063/core/ONFormelWerte.h"
#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// The working state of one row: values of rows 1 to 201, the row count and
// one presence bit per cell.
struct ONFormelArbeit {
    ONFormelTabelle v{};
    int n = 0;
    std::bitset<kONFormelZeilen * 5 + 1> maske;

    double& wert(int zeile, int spalte) { return v.at(size_t(zeile)).at(size_t(spalte - 1)); }
    void markieren(int zeile, int spalte) { maske.set(size_t((zeile - 1) * 5 + spalte)); }
    bool markiert(int zeile, int spalte) const { return maske.test(size_t((zeile - 1) * 5 + spalte)); }
    // Clears the cell's bit when its value is below 0.0001 in magnitude.
    void fallenLassen(int zeile, int spalte);
};

// Reads the value block `block` (a 2-byte count, five doubles a row) into
// `w` after clearing its values; a count of 0 or below reads nothing. Bytes
// the stored chain lost at its end read as 0. False for more than 201 rows.
[[nodiscard]] bool ONFormelWerteLesen(const QByteArray& block, ONFormelArbeit& w);

// Drops the cells the rules of formula number `nummer` name. False when a
// rule's row lies outside 1 to 201.
[[nodiscard]] bool ONFormelWerteFallenLassen(qint32 nummer, ONFormelArbeit& w);

// Enters the marked values of rows `von` to `bis` into `f`; formula 126
// marks columns 3 to 5 of the last row first.
void ONFormelWerteAusgeben(qint32 nummer, int von, int bis, ONFormelArbeit& w, AbfComONFormel& f);

// A measurement row's fields that the conversion uses.
struct ONFormelZeile {
    qint32 nummer = 0;
    QString text;         // the 52-character row text
    QString posNr;        // trimmed
    QString kennzeichen;  // trimmed row code
    double ergebnis = 0.0;
    QByteArray werte;  // the value block; empty without a chain
};

// The standard formula of a row of number 1 to 899: number, comment (the
// row text from its first ";" when that is not its first character) and
// the marked values. False after a range failure.
[[nodiscard]] bool ONStandardformel(const ONFormelZeile& z, AbfComONFormel& f);

// The lines of a row above 900 (900 excluded), appended to `zeilen`. False
// after a range failure; the lines made so far stay.
[[nodiscard]] bool ONFormelUeber900(const ONFormelZeile& z, AbfComList<AbfComBerechnungszeile>& zeilen);

// A number as the exchange's formula text: the formula service's number
// text with a decimal comma.
QString ONFormelZahlText(double wert);

}  // namespace zk::a2063
