// The control-file editor ADRSBSteuBearbFrm ("Steuerdatei bearbeiten")
// without widgets: the grid of the loaded control file with its column
// lengths and headers, the changed-mark, and the row operations: insert and
// delete, fill from an address, the contact person, copy and paste, the
// alternating sort, the refresh of the address columns, save and the names
// and header row of the exports.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "addressprint/core/SteuerDatei.h"
#include "grid/core/GridModel.h"

class ADRV3Cls;

class ADRSBSteuBearbLogik {
public:
    ADRSBSteuBearbLogik();

    zk::grid::GridModel SS;
    QString p_SteuerDatName;
    bool geaendert = false;

    bool geladen() const { return geladen_; }
    int spalten() const { return SS.maxCols(); }
    const QList<int>& laengen() const { return datei_.laengen; }
    const QStringList& kopf() const { return datei_.kopf; }
    // The input-mask code of a column: "M" for column 1, "a" for the others.
    static QString Maske(int spalte) { return spalte == 1 ? QStringLiteral("M") : QStringLiteral("a"); }
    int laenge(int spalte) const { return datei_.laengen.value(spalte - 1, 0); }

    // Loads `pfad` into the grid; a new file starts unchanged. On failure
    // the grid and the name keep what they had.
    zk::adressdruck::SteuerDatei::Gelesen Laden(const QString& pfad);
    // Saves the grid under `pfad` (the current name when empty); the mark
    // is cleared and the name taken only when the file was written. The
    // reason on failure, empty on success.
    QString Speichern(const QString& pfad = QString());
    // The grid as a control file.
    zk::adressdruck::SteuerDatei Datei() const;

    // A blank row at the active row (the rows from there move down), with
    // the program values in columns 19 to 26.
    void ZeileEinfuegen();
    // Deletes the active row; false (and nothing deleted) with fewer than 2 rows.
    bool ZeileLoeschen();

    // Columns 1 to 14, 27 and 28 of `row` from the current address of the
    // store; 15 to 18 from its first contact person when it has one.
    void AdresseUebernehmen(int row, ADRV3Cls& adr);
    // Columns 15 to 18 of `row`: salutation, first name, surname and sex.
    void AnsprechpersonSetzen(int row, const std::array<QString, 4>& werte);
    // The contact persons of the address with exactly the match code of
    // column 1 of `row` (each salutation, first name, surname and sex); none
    // when the code is blank or no address has it.
    QList<std::array<QString, 4>> Ansprechpersonen(int row, ADRV3Cls& adr) const;

    // Pastes the clipboard cells onto `row`: every cell cut to its column's
    // length, line ends and control characters removed, column 1 in capitals.
    void ZeileEinfuegenAus(int row, const QStringList& zellen);

    // Sorts all rows by `spalte`: ascending, unless the last sort of the
    // window was ascending.
    void Sortieren(int spalte);
    int naechsteRichtung() const { return richtung_; }  // 1 ascending, 2 descending

    // Refreshes the address columns (2 to 14, 27, 28) and the program
    // values (19 to 26) of every row whose match code an address has;
    // `fortschritt` gets each row. Column 1 and 15 to 18 stay.
    void Aktualisieren(ADRV3Cls& adr, const std::function<void(int row, int rows)>& fortschritt = {});

    // The program values of columns 19 to 26.
    static std::array<QString, 8> ProgrammWerte();
    // Cell text cleaned for a column: control characters out, cut to the length,
    // capitals in column 1.
    QString Bereinigt(int spalte, const QString& text) const;

    // The export files: the export folder and the control file's base name,
    // with no extension for the workbook (the writer adds ".xlsx") and
    // ".TXT" for the tab-separated text.
    QString ExcelName() const;
    QString CsvName() const;
    // The header row of the exports: each column's header as the grid shows
    // it (its number when the file gives none), in capitals.
    QStringList KopfZeile() const;

private:
    // Sets cell (col, row) to `wert` cleaned (Bereinigt) when it shows
    // another text; the second takes a value cleaned already.
    void setzeWennAnders(int col, int row, const QString& wert);
    void bereinigtSetzenWennAnders(int col, int row, const QString& neu);
    void adresseSchreiben(int row, ADRV3Cls& adr, bool nurAnders);
    // The layout of `d` and `zeilen` empty rows into the grid; whether it was redrawing.
    bool vorGrid(const zk::adressdruck::SteuerDatei& d, int zeilen);
    void nachGrid(bool redraw);  // locks the match codes, the first cell, redrawing as before

    zk::adressdruck::SteuerDatei datei_;     // the layout; its rows stay empty
    zk::adressdruck::SteuerDatei::Roh roh_;  // the rows as loaded, for the grid's undecoded rows
    bool geladen_ = false;
    int richtung_ = 1;
};
