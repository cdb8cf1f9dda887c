// The branch directory editor without widgets: the directory of the address
// store in a grid (number, name, the hidden note), adding an entry at its
// sorted place, deleting one, editing name and note of a row, and writing
// the directory back on closing.
//
// The directory is read once when the editor opens (a damaged one is not
// opened). Closing with save writes it in one step (ADRV3Cls::SchreibeBRA):
// when another user changed the stored directory since the editor opened,
// the user is told and keeps the stored one or writes his own over it.
//
// The window ADRBranchenBearbFrm shows the grid and asks for the number.
#pragma once

#include <optional>

#include <QString>

#include "addresses/core/ADRV3Cls.h"
#include "grid/core/GridModel.h"

class ADRBranchenBearbLogik {
public:
    // Grid columns.
    static constexpr int kNr = 1;
    static constexpr int kName = 2;
    static constexpr int kAnm = 3;

    explicit ADRBranchenBearbLogik(ADRV3Cls& pcADR);

    // Reads the directory into the grid. False when it could not be read (the
    // store showed why): the editor is not opened and nothing is written.
    [[nodiscard]] bool Laden();
    int Zeilen() const { return SS.maxRows(); }

    // Name and note of `row` without trailing blanks; none for a row of 0 or less.
    struct Zeile {
        QString name;
        QString anm;
    };
    std::optional<Zeile> ZeileAnzeigen(int row) const;

    enum class Anlegen {
        Nichts,    // an empty number: nothing happens
        Doppelt,   // the number stands in the grid already (message 37755)
        Angelegt,  // the new row stands at its sorted place
    };
    // Adds an entry with `nummer` (as the input box returned it) and empty
    // name and note, sorts the rows by number; `zeile` receives its row.
    Anlegen Hinzufuegen(const QString& nummer, int& zeile);
    // Deletes `row` after the question 37760; false when not asked or answered No.
    bool Loeschen(int row);
    // The name or note of `row` as the user edits them.
    void NameSetzen(int row, const QString& name);
    void NotizSetzen(int row, const QString& anm);

    enum class Ende {
        NichtGeschrieben,  // cancelled: the stored directory stays
        Geschrieben,
        Behalten,  // another user changed it meanwhile and the user kept that one
        Fehler,    // not written (the user was told)
    };
    // Writes the grid as the directory unless cancelled (Speichern cleared).
    Ende Schliessen();

    bool Speichern = true;
    zk::grid::GridModel SS;

private:
    int zeileVon(const QString& nummer) const;

    ADRV3Cls& adr_;
    zk::adr::BranchenStand geoeffnet_;
};
