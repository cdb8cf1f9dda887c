// The copy-source dialog without its widgets: the captions by source and
// target kind, the list of the source file's documents, the type-ahead
// search in it and the row the user chose.
//
// The source is the quote file ("A") or the order file ("G") that the caller
// opened; documents stand in records 6 up to the last record the caller
// passes. The list is read once and never written: the chosen row's record
// number is only a hint, since another desk may insert or delete documents
// while the dialog is open. A caller that acts on the choice looks the
// document up by the number shown in that row (AuswahlNummer) and uses the
// record number (SatzNr) only as the place to look first.
#pragma once

#include <QString>

#include "grid/core/GridModel.h"

// The texts the window shows for one source and target kind.
struct Zk4ReAnbotCopyTexte {
    QString caption;     // window title
    QString auswahl;     // frame of the list
    QString nummer;      // frame of the number field
    QString mengen;      // check box 0
    QString berechnung;  // check box 1
    QString textFeld;    // heading of the invoice-text options
    QString spalte1;     // header of the list's column 1
    bool rechnungsText;  // the invoice-text options are shown (target "R")
};

class Zk4ReAnbotCopyLogik {
public:
    Zk4ReAnbotCopyLogik();

    // Set by the caller before the dialog loads.
    qint16 pZFAKan = 0;                        // the source header file's channel
    qint32 pZFAInd = 0;                        // its last record
    QString CopyQuelle = QStringLiteral("A");  // "A" quotes, "G" orders
    QString CopyTo;                            // "G", "R", "B", "L"

    Zk4ReAnbotCopyTexte texte() const;

    // Sets up the three columns and lists every document of the source file
    // (records 6 .. pZFAInd) in file order; the first row becomes active.
    // False when a record could not be read (the storage layer said why):
    // the rows read so far stay.
    bool ListeFuellen();

    // One key typed into the list: a character below 32 is ignored, any other
    // goes upper-cased to the buffer and the first row whose column 1 starts
    // with the buffer becomes active. True when a row matched.
    bool Tippen(QChar zeichen);
    // Up, Down, Page Up and Page Down empty the buffer.
    void TippenLeeren() { puffer_.clear(); }
    const QString& puffer() const { return puffer_; }

    // Column 1 of `zeile` (the document number as listed), empty outside the list.
    QString ZeilenNummer(int zeile) const;
    // The grid's active row (1 = first document), as the grid holds it.
    qint32 SSRow() const;
    // The record number of the active row's document when the list was read
    // (SSRow + 5), 0 when the list is empty.
    qint32 SatzNr() const;
    // The number of the active row's document, empty when the list is empty.
    QString AuswahlNummer() const { return ZeilenNummer(int(SSRow())); }

    zk::grid::GridModel& grid() { return grid_; }
    const zk::grid::GridModel& grid() const { return grid_; }

private:
    zk::grid::GridModel grid_;
    QString puffer_;
};
