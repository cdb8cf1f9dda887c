// The position editor's long text, quantity and price calculation (F9),
// the global variables of a quote with every quantity calculated again,
// the walk to the next fill-in blank "<$>" and the removal of a long text.
//
// A position keeps three chains in the project's .Z5F: its long text "t"
// (column 12 holds the first block), its quantity calculation "m" (13) and
// its price calculation "p" (14). F9 opens the window the active column
// asks for; the windows are reached through the functions the window
// installs (BerechnungsFenster), so that tests can script them. Chains are
// written at once; a cancelled calculation still writes the lines the
// window gave back.
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"

class Zk4AnReErfLogik;

namespace zk::positions {

// The long-text editor: what it shows, and the text it gives back.
struct LangtextFenster {
    QString titel;
    QString schrift;
    float groesse = 10;
    float einzugLinks = 3;
    float einzugRechts = 4.5f;
    QString text;  // in and out
};

// The quantity calculation with the quote's global variables: what it is
// given (in the order the window takes it) and what it gives back.
struct MengenFenster {
    int spalte1Breite = 52;
    int spalte2Breite = 0;
    int zeilen = 50;
    bool rundungsZeile = true;
    double reserve = 0;     // in and out
    int rundung = 0;        // in and out
    QVariantList globVars;  // rows {definition, value}, row 0 unused
    QVariantList tabelle;   // rows {formula, reference, value}, row 0 unused; in and out
    bool abbruch = true;    // out
    double gesamt = 0;      // out: the sum with the reserve, rounded
};

// The definition of the global variables.
struct VariablenFenster {
    int spalte1Breite = 40;
    int zeilen = 30;
    QVariantList tabelle;  // rows {definition, value}, row 0 unused; in and out
    bool abbruch = true;   // out
};

// The windows the commands open. `langtext` returns true after OK;
// `hilfsblatt` (the auxiliary sheet) takes lines 1..anzahl (index 0
// unused), gives back the lines in use, their count and the sheet's sum,
// and returns true after OK. A missing function counts as cancelled.
struct BerechnungsFenster {
    std::function<bool(LangtextFenster&)> langtext;
    std::function<void(MengenFenster&)> menge;
    std::function<bool(QByteArrayList& zeilen, qint16& anzahl, double& ergebnis)> hilfsblatt;
    std::function<void(VariablenFenster&)> variablen;
};

// What F9 opened.
enum class F9 { Nichts, Langtext, MengeMitVariablen, Hilfsblatt };

// Where the blank walk stopped.
enum class Leerstelle {
    InBezeichnung,  // the caret stands before the blank in column 3
    InLangtext,     // the row's long text held one: the editor was shown, then one row down
    Weiter,         // none in the row: one row down
    Nichts,         // read-only or not loaded
};

// A formula typed into the quantity of `row` ("3,5*2,40"), as the position
// editor takes it when the box leaves the cell: evaluated by the formula
// service and kept as the first line of the row's quantity calculation, whose
// rounding is the editor's default for new calculations (a quote's; the
// others round to two decimals). The value the quantity shows; nothing when
// the service refused the formula, when the row has a calculation already
// (the formula belongs there, F9) or when the chain could not be written;
// the user has been told why.
std::optional<double> MengenFormelUebernehmen(Zk4AnReErfLogik& logik, grid::GridModel& grid, int row,
                                              const QString& formel);

// The question of both line editors when a plain quantity `neu` was typed
// over the quantity `alt` a row's quantity calculation gave: true when the
// user wants the typed quantity to replace the calculation.
bool MengeErsetzenFragen(double alt, double neu);

// A plain quantity `neu` typed over the quantity `alt` of `row`, which its
// quantity calculation gave: the user is asked (MengeErsetzenFragen). Yes:
// the row no longer points to the calculation (its blocks stay in the
// file), true. No: false, the calculation and its quantity stay.
bool MengeUeberBerechnung(grid::GridModel& grid, int row, double alt, double neu);

// True when a formula typed into a quantity ends in an operator or a
// decimal separator ("2*1,2*2+3,5*2,"): it is no quantity, and the user
// has been told.
bool FormelUnvollstaendig(const QString& formel);

class PositionenBerechnung {
public:
    PositionenBerechnung(grid::GridModel& grid, grid::CellEditorPort& box, Zk4AnReErfLogik& logik,
                         BerechnungsFenster fenster);

    // "Langtext/&Menge/Preis": by the active column 3, 5 or 9 and the document kind.
    F9 f9();
    // "Globale &Variablen definieren" (quotes): false, and nothing changed, when cancelled.
    bool globaleVariablenDefinieren();
    // Every quantity calculation of the grid evaluated with the variables
    // defined now, the quantities, amounts and sums following (the input box
    // is not marked). False when a chain could not be read or written (the
    // storage layer said why); the other rows are still done.
    bool alleMengenRechnen();
    // Ctrl+L: on to the next "<$>" of the active row, or one row down.
    Leerstelle leerstelleSuchen();
    // The active row no longer points to its long text; false when it has none.
    bool langtextEntfernen();

    // The long text of the active row as read (empty for none).
    QString langtextLesen(int row);

private:
    void langtext();
    void mengeMitVariablen();
    void hilfsblatt(int zeigerSpalte, bool preis);
    void variablenDefinieren() const;

    grid::GridModel& grid_;
    grid::CellEditorPort& box_;
    Zk4AnReErfLogik& logik_;
    BerechnungsFenster fenster_;
};

}  // namespace zk::positions
