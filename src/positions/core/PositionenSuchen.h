// The searches of the position editor's menu "&Suchen": the search by the
// active column (the row-type list, the article search, the discount and VAT
// groups of the price list), the text-module search, the take-over of a
// position from an invoice's base quote, the price of one article replaced in
// every row, and every article row priced again from a chosen price list.
//
// The dialogs are functions the window installs (SuchFenster), so the tests
// script them. What a dialog chose goes into the grid through the input box
// and its commit, or through the take-over bracket, as if it had been typed.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"
#include "grid/core/Tq4ArrayViewerLogik.h"

class Zk4AnReErfLogik;

namespace zk::positions {

// The position the user took in the base-quote window.
struct BasisPosition {
    QString zTyp, artNr, artBez, eh;
    double lo = 0, so = 0, pr = 0, rab = 0, ekp = 0;
    qint16 wGr = 0, koA = 0;
};

// What the base-quote window is handed: the quote's number and the open .Z5F.
struct BasisAnfrage {
    QString anbotNr;
    qint16 z5fKanal = 0;
    qint32 z5fHoechster = 0;
};

// The dialogs of the searches; each answers nothing when it was cancelled
// (or is missing).
struct SuchFenster {
    // The array viewer (FreieFormel::ArrayViewerZeigen): the chosen row, from 1.
    std::function<std::optional<int>(qint16 aktion, const QString& caption, const grid::WerteFeld& werte)>
        liste;
    // The article search of list `preisliste` on page `startTab` (1 by
    // number, 2 by text) at `artNr`: the chosen article's record of the .ZMP.
    std::function<std::optional<qint32>(int startTab, const QString& preisliste, const QString& artNr)>
        artikel;
    // The text-module search from module `start` with the kind filter: the
    // chosen module's record of the .TBV.
    std::function<std::optional<qint32>(const QString& start, const QString& filter)> textbaustein;
    // The base-quote window (Zk4SucheInBasisAnbotFrm): the position taken.
    std::function<std::optional<BasisPosition>(const BasisAnfrage& anfrage)> basisanbot;
    // The price-change window (Zk4PrAenderFrm): the text of its input box after OK.
    std::function<std::optional<QString>(const QString& artNr, const QString& artBez, double aktPreis)> preis;
    // The price-list choice (modZk4_01::PreislisteAuswaehlen): the list's path
    // without extension, empty when cancelled.
    std::function<QString(const QString& titel)> preisliste;
};

// The indices of the menu "&Suchen".
namespace SuchIndex {
enum : int {
    Nummer = 0,
    Text = 1,
    Textbaustein = 2,
    Basisanbot = 3,
    PreiseErsetzen = 5,
    PreiseAusListe = 6,
};
}

// What a search came to.
enum class Gesucht {
    Nichts,       // not offered here, cancelled, or nothing found
    Geaendert,    // cells of the grid changed
    KeinArtikel,  // price replace on a row that is no article row: said so
    Waehrung,     // the chosen list's currency differs from the project's: said so, nothing changed
};

// The kind filter of the text-module search: "X" at the kind's place.
QString TextbausteinFilter(int aktion);
// The rows of the row-type list (codes and names, the first row padded).
grid::WerteFeld ZeilentypListe();

class PositionenSuchen {
public:
    PositionenSuchen(grid::GridModel& grid, grid::CellEditorPort& box, Zk4AnReErfLogik& logik,
                     SuchFenster fenster)
        : grid_(grid), box_(box), logik_(logik), fenster_(std::move(fenster)) {}

    // The command `index` of the menu "&Suchen". On a text row every search
    // is the text-module search: `index` becomes 2.
    Gesucht suchen(int& index);

    Gesucht nachSpalte(int index);
    Gesucht textbausteinSuchen();
    Gesucht basisanbotSuchen();
    Gesucht preiseErsetzen();
    Gesucht preiseAusListe();

    // The article number chosen last in the article search (empty at first).
    const QString& letzteArtikelNr() const { return letzteArtNr_; }

private:
    Gesucht zeilentyp();
    Gesucht artikel(int index);
    Gesucht gruppe(bool rabatt);
    // Puts `text` into the active cell's box as typed, and commits it.
    void eingeben(const QString& text);

    grid::GridModel& grid_;
    grid::CellEditorPort& box_;
    Zk4AnReErfLogik& logik_;
    SuchFenster fenster_;
    QString letzteArtNr_;
};

}  // namespace zk::positions
