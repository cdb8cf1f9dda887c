// The escalation table editor without its widgets: the shown table ("WB" or
// "WG") in a grid of five columns, read from and written to its file at full
// precision (the column formats only shape what is shown), the empty row kept
// under the last one, and the checks before a table is written.
#pragma once

#include <QString>

#include "grid/core/GridModel.h"

class LizGleitTabLogik {
public:
    LizGleitTabLogik();

    // The list's entries and their table codes.
    static QString Bezeichnung(int index);  // 0 "Wohnhausbau Baumeister", 1 "Gesamtbau"
    static QString Code(int index);         // 0 "WB", 1 "WG"

    // Reads the table's file into the grid; a missing or empty file gives an
    // empty table after the message, a file that does not read leaves the
    // shown table as it was after a message naming the line (false then).
    bool LoadEscalationTable(const QString& code);
    // Writes the grid into the shown table's file; false (after a message,
    // nothing written) when a row with values has no type or the file cannot
    // be written.
    bool SaveEscalationTable();
    // "&Ok": writes the shown table, then shows the one chosen in the list.
    bool Ok(int listenIndex);
    // A cell changed: a change in the last row adds an empty one below it.
    void ZelleGeaendert(int col, int row);

    QString code() const { return code_; }
    QString pfad() const { return pfad_; }
    zk::grid::GridModel SS;

private:
    QString code_;
    QString pfad_;
};
