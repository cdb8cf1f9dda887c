// The search in the base quote without its widgets: the list of the base
// quote's positions that an invoice's position editor may take a row from,
// the columns that list shows, and the row taken.
//
// The quote is looked up by its number in the project's quote file, which is
// opened for the listing only; its positions are read from the continuation
// file the editor holds open. Articles, additional articles, texts and group
// headings are listed; sum rows and page breaks are not. The wage and other
// price columns are shown only when the quote splits its prices.
#pragma once

#include <QString>

#include <optional>

#include "base/records/DocumentRecords.h"
#include "grid/core/GridModel.h"

// The position taken: what the editor writes into its row.
struct Zk4BasisPosition {
    QString p_ZType, p_ArtNr, p_ArtBez, p_Eh;
    double p_Lo = 0, p_So = 0, p_Pr = 0, p_Rab = 0, p_EKP = 0;
    qint16 p_WGr = 0, p_KoA = 0;
};

class Zk4SucheInBasisAnbotLogik {
public:
    // The grid's columns.
    enum Spalte : int {
        Typ = 1,
        ArtNr,
        ArtBez,
        Wp,
        Menge,
        EH,
        Lohn,
        Sonstiges,
        Preis,
        Rab,
        WGr,
        KoA,
        EKPreis
    };
    static constexpr int kSpalten = 13;
    static constexpr int kMaxZeilen = 999;

    Zk4SucheInBasisAnbotLogik();

    // Set by the caller before the dialog loads.
    QString VorLaAnbotNr;  // the base quote's number, blanks allowed
    qint16 ZFFKan = 0;     // the project's open continuation file
    qint32 ZFFInd = 0;     // its highest block

    // "Basisanbot Nr.: " and the number as given, "fehlt" for a blank one.
    QString caption() const;

    // The columns, their headers and widths, then StilSetzen. The window loads
    // its stored layout after this, then calls StilSetzen again and
    // PositionenLaden.
    void GridEinrichten();
    // The header row's height, the cell kinds, the bold price column, the line
    // after the unit, columns 11 and 12 shown only in the maker-internal mode,
    // the active cell at row 1, column 1: what a stored layout must not change.
    void StilSetzen();

    // Lists the base quote's positions from the project's quote file
    // (gProjekt); an unknown or blank number, or a quote without positions,
    // lists nothing. Columns 7 and 8 follow the quote's price split (hidden
    // for an unknown quote). False when a file could not be read (the storage
    // layer said why).
    bool PositionenLaden();
    // Shows or hides columns 7 and 8 by the price split `pa` (0: hidden); a
    // shown one of width 0 gets its designed width.
    void PreisSpaltenSetzen(qint16 pa);

    // The active row as the editor takes it; nothing when the list is empty.
    std::optional<Zk4BasisPosition> ZeileUebernehmen() const;

    // The price split of the quote listed last (0 before any).
    qint16 pa() const { return pa_; }

    zk::grid::GridModel& grid() { return grid_; }
    const zk::grid::GridModel& grid() const { return grid_; }

private:
    void ZeileSchreiben(int zeile, const GLTyp::PosSatz& p);

    zk::grid::GridModel grid_;
    qint16 pa_ = 0;
};
