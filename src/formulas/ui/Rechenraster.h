// The grid of a calculation window: the lines of a Rechenzeilen table in a
// grid widget with the floating cell editor, the keys of the calculation
// windows, and the evaluation of a line when the editor leaves it.
//
// The window builds the grid's columns (formula, optional reference, value)
// and says what leaving a line does; the grid shows the lines' formulas,
// references and values, the lines the service refused in the highlight
// colours. All typing goes through the cell editor.
#pragma once

#include <functional>

#include <QObject>

#include "formulas/core/Rechenzeilen.h"

namespace zk::grid {
class GridWidget;
class GridEditController;
class GridCellEditor;
}  // namespace zk::grid

class QWidget;

namespace FreieFormel {

class Rechenraster : public QObject {
    Q_OBJECT
public:
    struct Spalten {
        int formelBreite = 52;      // the longest formula
        double formelZeichen = 40;  // width of the formula column in characters
        int bezugBreite = 0;        // the reference column; 0: none
        double wertZeichen = 12;
        QString formelKopf, bezugKopf, wertKopf;
    };
    Rechenraster(QWidget& fenster, Rechenzeilen& zeilen, const Spalten& spalten);
    ~Rechenraster() override;

    zk::grid::GridWidget& grid() { return *grid_; }
    zk::grid::GridCellEditor& editor();
    int wertSpalte() const { return wertSpalte_; }
    // The line of the active cell.
    int aktiveZeile() const;

    // What leaving line `zeile` does (after its text went into the lines);
    // by default the line is evaluated when its text changed.
    std::function<void(int zeile)> zeileVerlassen;
    // After every change of a value (to form the sums).
    std::function<void()> geaendert;
    // F2 in the editor; empty: F2 keeps its meaning.
    std::function<void()> f2;

    // Shows the editor over the active cell and gives it the focus.
    void editorZeigen();
    // Writes the editor's text back, hides the editor and takes the text of
    // the active line into the lines.
    void editorSchliessen();
    // Shows line i (formula, reference, value, highlight) or all lines.
    void zeigen(int i);
    void alleZeigen();
    // The grid's text of line i into the lines (without evaluating).
    void textHolen(int i);

    // Writes the editor's text into its cell (without evaluating it).
    void nurZurueckschreiben();

    // Rows as high as the cell editor needs at the window's font (after the
    // form adaptation).
    void zeilenHoeheAnpassen();

    // Alt+Insert and Alt+Delete on the active line.
    void einfuegen();
    void loeschen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tasten(qint16& keyCode, qint16& shift);
    void zurueckschreiben();
    void neuLaden();
    void betreten(int col, int row);

    QWidget& fenster_;
    Rechenzeilen& zeilen_;
    zk::grid::GridWidget* grid_ = nullptr;
    zk::grid::GridEditController* steuerung_ = nullptr;
    int bezugSpalte_ = 0;
    int wertSpalte_ = 2;
    int letzteZeile_ = 1;
    bool zurueckSchreibend_ = false;
};

}  // namespace FreieFormel
