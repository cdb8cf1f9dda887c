// Row selection and the row clipboard of the position editor: marking whole
// rows, copying and cutting them into the process's row clipboard, deleting
// the active row, and pasting the clipboard's rows into a document.
//
// The clipboard keeps the chain file its rows came from. A paste copies the
// rows' long texts and calculations from that file, opened read-only, into
// the editor's chain file as new chains, so that no two positions share a
// chain, also after the current project changed. A paste never pushes a
// position off the grid and names the clipboard rows it could not place.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"

class Zk4AnReErfLogik;

namespace zk::positions {

class PositionenZwischenablage {
public:
    // The answer to the paste question ("&Einfügen", "&Überschreiben", "&Abbrechen" or Esc).
    enum class Antwort { Einfuegen, Ueberschreiben, Abbrechen };
    using Frage = std::function<Antwort()>;
    // What a paste came to.
    enum class Eingefuegt { Nichts, Eingefuegt, Ueberschrieben, Abgebrochen, Abgelehnt };

    // `kettenDatei` is the editor's chain file (<project>.Z5F), open in the
    // editor's chain channel.
    PositionenZwischenablage(grid::GridModel& grid, grid::CellEditorPort& box, Zk4AnReErfLogik& logik,
                             QString kettenDatei);

    // F6 or Shift+Down in the input box: cell editing ends, the box is hidden
    // and the grid marks rows, the active row marked.
    void zeilenModus();
    // Back to cell editing: the box shown over the active cell.
    void bearbeitenModus();
    bool imZeilenModus() const { return zeilenModus_; }

    // The grid's commands while rows are marked (the window's keys: Esc is
    // bearbeitenModus): Enter, Ctrl+C or Ctrl+Insert copies the marked rows
    // and goes back to cell editing; Ctrl+X cuts them (not in read-only
    // mode); Alt+Delete cuts them, or outside row selection deletes the
    // active row (not in read-only mode).
    void blockKopieren();
    void blockAusschneiden();
    void loeschen();

    // Copies the marked rows into the row clipboard (unchanged when none is marked).
    void kopieren();
    // Copies the marked rows and deletes them from the grid, the last first;
    // false (nothing deleted) when no row is marked.
    bool ausschneiden();
    // Deletes the active row; the rows below move up.
    void zeileLoeschen();
    // F7: pastes the clipboard's rows at the active row. `frage` is asked
    // when the active row lies within the positions.
    Eingefuegt einfuegen(const Frage& frage);

private:
    bool gesperrt() const;
    std::vector<int> markierteKopieren();
    void zeileEinfuegen(const QStringList& zeile, int ziel);
    void kettenKopieren(const QList<QStringList>& zeilen, int erste, int anzahl, const QString& quelle);
    void zelleHalten(int col, int row);
    void klammerNeuMerken();
    void undoLeeren() const;

    grid::GridModel& grid_;
    grid::CellEditorPort& box_;
    Zk4AnReErfLogik& logik_;
    QString kettenDatei_;
    bool zeilenModus_ = false;
};

}  // namespace zk::positions
