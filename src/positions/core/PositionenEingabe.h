// The cell entry of the position editor: the input box floating over the
// active cell, moving from cell to cell, the take-over bracket around each
// key, click or command, and the commit that makes the row amount and the
// sums follow every change of the box's text in the calculating columns.
//
// Works on the grid and the box's port only; the window forwards the box's
// text changes and keys and carries out the commands of later steps (row
// insert and delete, searches, row selection, the row clipboard) that the
// key map names.
#pragma once

#include <QKeyCombination>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"
#include "positions/core/ArtikelUebernahme.h"
#include "positions/core/EingabeTasten.h"
#include "positions/core/PositionSummen.h"

namespace zk::positions {

// A price split into wage and other costs in their present proportion (price
// kind 1): the other costs rounded to two decimals, the wage the rest.
struct PreisTeile {
    double lohn = 0.0;
    double sonst = 0.0;
};
PreisTeile PreisAufteilen(double lohn, double sonst, double preis);

// The number a cell or the box holds: blanks removed, 0 for a text that is no number.
double EingabeZahl(const QString& text);

class PositionenEingabe {
public:
    using UebernahmeFn = std::function<Uebernahme(const GemerkteZelle&)>;
    using BefehlFn = std::function<void(TastenBefehl)>;
    // Takes a formula typed into the quantity of `row` into that row's
    // quantity calculation: its value, or nothing when it was refused (the
    // user has been told why).
    using MengenFormelFn = std::function<std::optional<double>(int row, const QString& formel)>;
    // A plain quantity `neu` typed over the quantity `alt` of `row`, which
    // its quantity calculation gave: true when the typed quantity replaces
    // the calculation (the row no longer has one), false when the
    // calculation and its quantity stay.
    using MengeErsetzenFn = std::function<bool(int row, double alt, double neu)>;

    PositionenEingabe(grid::GridModel& grid, grid::CellEditorPort& box, PositionSummen& summen)
        : grid_(grid), box_(box), summen_(summen) {}

    void setTabelle(grid::EditColumnTable tabelle) { tabelle_ = std::move(tabelle); }
    const grid::EditColumnTable& tabelle() const { return tabelle_; }
    // The header's price kind pa (0 one unit price, 1 split into wage and other costs).
    void setPreisArt(qint16 pa) { pa_ = pa; }
    // The loaded flag: row types empty their cells only once the document is read.
    void setGeladen(bool geladen) { geladen_ = geladen; }
    bool geladen() const { return geladen_; }
    // Runs when the take-over bracket closes (the article or text-module take-over).
    void setUebernahme(UebernahmeFn fn) { uebernahme_ = std::move(fn); }
    // Runs when the quantity box is left holding a formula.
    void setMengenFormel(MengenFormelFn fn) { mengenFormel_ = std::move(fn); }
    // Runs when the quantity box of a row with a quantity calculation is left
    // holding another plain quantity.
    void setMengeErsetzen(MengeErsetzenFn fn) { mengeErsetzen_ = std::move(fn); }
    // The number of grid rows in view, for paging.
    void setSichtbareZeilen(int n) { sichtbar_ = std::max(1, n); }

    // The input-changed mark.
    bool eingabeGeaendert() const { return geaendert_; }
    void setEingabeGeaendert(bool an) { geaendert_ = an; }

    // Processes the box's text by the active column (nothing unless the
    // mark is set), then clears the mark.
    void commit();

    // Start and end of cell editing: the box laid over the active cell and
    // the grid in normal operation; the box's text written back, the box
    // hidden and the grid read-only.
    void bearbeitenBeginnen();
    void bearbeitenBeenden();

    // A move of the active cell inside the take-over bracket.
    Uebernahme gehe(int col, int row);
    // Lays the box over the active cell again, with that cell's text.
    void boxNeuLegen();

    void klammerOeffnen();
    Uebernahme klammerSchliessen();
    bool klammerOffen() const { return klammerOffen_; }

    // A key that reached the box (after the common rules of input boxes);
    // `gesperrt` is the box's read-only state. Moves, Ctrl+Y and Ctrl+Z are
    // done here; the other commands of the key map go to `befehl` inside the
    // bracket. The command the key came to.
    TastenBefehl taste(QKeyCombination taste, bool gesperrt, const BefehlFn& befehl = {});
    // The command `b` of the key map as its key does it (the toolbar's
    // moves, Ctrl+Z's undo of the box); under `gesperrt` only Up, Down,
    // Enter, Esc and F1 act.
    TastenBefehl ausfuehren(TastenBefehl b, bool gesperrt, const BefehlFn& befehl = {});

    // Column 1 of the row after the last one whose article number is not
    // empty (searched from row 999 up); row 1 when there is none.
    int endeZeile() const;

private:
    TastenBefehl laufen(TastenBefehl b, const BefehlFn& befehl);
    // Before the box leaves its cell: a formula in the quantity is taken into
    // the row's calculation and its value put into the box. False when the
    // formula was refused: the box stays on it. A plain quantity typed over
    // a calculated one replaces the calculation or, where it is kept, gives
    // way to the calculated quantity.
    bool formelUebernehmen();
    void mengeUeberBerechnung();
    void werteLesen(int row);
    void betragUndSummen(int row);
    void zahlSetzen(int col, int row, double wert);
    void preisEingeben(int row, double neu);
    void typEingeben(int row, const QString& typ);
    QStringList zeilenZellen(int row) const;

    grid::GridModel& grid_;
    grid::CellEditorPort& box_;
    PositionSummen& summen_;
    grid::EditColumnTable tabelle_;
    UebernahmeFn uebernahme_;
    MengenFormelFn mengenFormel_;
    MengeErsetzenFn mengeErsetzen_;
    qint16 pa_ = 0;
    bool geladen_ = false;
    bool geaendert_ = false;
    bool klammerOffen_ = false;
    GemerkteZelle gemerkt_;
    // A row as it was before a new type emptied its cells, and as the type
    // left it: the type typed back (Ctrl+Z, undo) brings the cells back while
    // the row is still as the type left it. The last ten, the newest last.
    struct TypVorher {
        int row = 0;
        QStringList vorher;
        QStringList nachher;
    };
    std::vector<TypVorher> typVorher_;
    int sichtbar_ = 20;
    // The row's values as read by the commit.
    QString wp_;
    double menge_ = 0, lohn_ = 0, sonst_ = 0, preis_ = 0, rabatt_ = 0, ek_ = 0;
};

}  // namespace zk::positions
