/*
 * Keeps one constant table with a row per grid column and derives from it both the grid's layout
 * and the rules of the input box, so a column is changed in one place. Einrichten lays the table
 * over the grid, and NachArtEinstellen then adjusts that grid by document kind and price display.
 * SpaltenBreiten and Einpassen work on a plain array of widths: the first reads it from the grid,
 * the second narrows a copy, and writing the result back is left to the caller.
 */
#include "positions/core/PositionenSpalten.h"

#include <algorithm>

#include "base/core/CurrentProject.h"
#include "base/records/DocumentRecords.h"
#include "grid/core/GridTypes.h"

namespace PositionenSpalten {

namespace PositionenSpaltenDetail {

using I = Inhalt;

// The unit column shows the position's unit field whole.
constexpr double kBreiteEH =
    zk::grid::FeldSpaltenBreite(GLTyp::FindField(GLTyp::PosSatz::kFields, "EH")->width);

// clang-format off
constexpr std::array<SpaltenInfo, kSpalten> kTabelle{{
    {"T",                  3,    I::Text,     2,  "\\GZUST* ",        2,  false},
    {"Art.Nr.",            12,   I::Text,     15, "M",                15, false},
    {"Artikelbezeichnung", 30,   I::Text,     43, "a",                43, false},
    {"W",                  2.5,  I::Text,     1,  "\\W ",             1,  false},
    {"Menge",              12,   I::Betrag,   0,  nullptr,            14, false},
    {"EH",                 kBreiteEH, I::Text, 4,  "a",                4,  false},
    {"Lohn",               12,   I::Betrag,   0,  nullptr,            14, false},
    {"Sonstiges",          12,   I::Betrag,   0,  nullptr,            14, false},
    {"Preis",              12,   I::Betrag,   0,  nullptr,            14, false},
    {"Rab%",               6,    I::Zahl2,    0,  "#,0.00;;\\ \\",    6,  false},
    {"Betrag",             12,   I::Betrag,   0,  "",                 0,  true},
    {"PtrTx",              5,    I::Ganzzahl, 0,  "",                 0,  true},
    {"PtrMg",              5,    I::Ganzzahl, 0,  "",                 0,  true},
    {"PtrEp",              5,    I::Ganzzahl, 0,  "",                 0,  true},
    {"WGR",                5,    I::Ganzzahl, 0,  "",                 0,  true},
    {"KOA",                5,    I::Ganzzahl, 0,  "",                 0,  true},
    {"EK-Preis",           12,   I::Betrag,   0,  nullptr,            14, false},
    {"Deckungsb.",         12,   I::Betrag,   0,  nullptr,            14, true},
    {"UST-Gr.",            5,    I::Ganzzahl, 0,  "#,0;;\\ \\",       2,  false},
    {"Art",                3,    I::Text,     1,  "\\UW ",            1,  false},
}};
// clang-format on

// The largest number a number cell takes.
constexpr double kGroessteZahl = 999999999999.0;

// The amount decimals come from the current project at the moment of the call, so they have to be
// known before Einrichten runs.
zk::grid::ColumnFormat Format(const SpaltenInfo& s) {
    zk::grid::ColumnFormat f;
    switch (s.inhalt) {
        case I::Text:
            f.cellType = zk::grid::CellType::Edit;
            f.maxLength = s.textLaenge;
            break;
        case I::Zahl2:
        case I::Betrag:
        case I::Ganzzahl:
            f.cellType = zk::grid::CellType::Number;
            f.decimals = s.inhalt == I::Zahl2 ? 2 : s.inhalt == I::Betrag ? zk::currentProject().gProjNk : 0;
            f.thousands = true;
            f.maxValue = kGroessteZahl;
            break;
    }
    return f;
}

// Row -1 at both ends makes the range cover the column in all its rows.
zk::grid::CellRange GanzeSpalte(int c) { return {c, -1, c, -1}; }

}  // namespace PositionenSpaltenDetail

// Columns count from 1, the table from 0: column 5 reads entry 4. A number outside 1 to 20 throws
// std::out_of_range; 0 does too, as -1 turns into a huge index.
const SpaltenInfo& Info(int c) { return PositionenSpaltenDetail::kTabelle.at(std::size_t(c - 1)); }

zk::grid::EditColumnTable EingabeTabelle() {
    zk::grid::EditColumnTable tabelle;
    // One entry more than there are columns, so that the column number is the index; entry 0 stays
    // empty.
    tabelle.spalten.resize(std::size_t(kSpalten) + 1);
    for (int c = 1; c <= kSpalten; ++c) {
        const SpaltenInfo& s = Info(c);
        // Columns that are not edited keep an empty entry, which still holds their place in the
        // numbering.
        if (s.eingabeLaenge == 0) continue;
        tabelle.spalten[std::size_t(c)] = {
            s.maske ? QString::fromUtf8(s.maske) : zk::currentProject().gFmtBetragLeer,
            s.eingabeLaenge,
            {},
            c == Rabatt,  // the discount is a percentage
            c == Menge};  // the quantity also takes a formula
    }
    return tabelle;
}

void Einrichten(zk::grid::GridModel& grid) {
    namespace D = PositionenSpaltenDetail;
    grid.setMaxCols(kSpalten);
    grid.setMaxRows(kZeilen);
    for (int c = 1; c <= kSpalten; ++c) {
        const SpaltenInfo& s = Info(c);
        // Row 0 is the header row; the positions start at row 1.
        grid.setText(c, 0, QString::fromUtf8(s.kopf));
        grid.setColWidth(c, s.breite);
        grid.setColHidden(c, false);
        grid.setColFormat(c, D::Format(s));
    }
    grid.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
}

// The order counts: hiding by kind comes first, then the price display may bring wage and other
// costs back. Apart from those two and the chain and group columns, nothing is shown again here,
// so a column the saved layout hid stays hidden.
bool NachArtEinstellen(zk::grid::GridModel& grid, const Sicht& sicht) {
    namespace D = PositionenSpaltenDetail;
    const auto verbergen = [&](std::initializer_list<int> spalten) {
        for (int c : spalten) grid.setColHidden(c, true);
    };
    const bool ekSpalten = sicht.aktion == 1 || sicht.aktion == 2;
    switch (sicht.aktion) {
        // The quote needs the column a little wider than the 2.5 of the table; this replaces a
        // saved width as well.
        case 1: grid.setColWidth(Wp, 3), verbergen({UstGr}); break;
        case 2: verbergen({Wp}); break;
        case 3: verbergen({Wp, EKPreis, Deckung, UstGr, Art}); break;
        default: verbergen({EKPreis, Deckung, UstGr}); break;
    }
    if (sicht.aktion != 3 && !sicht.internVerwaltung) verbergen({Art});
    for (int c = 1; c <= kSpalten; ++c)
        if (Info(c).gesperrt) grid.setLocked(D::GanzeSpalte(c), true);
    // Any other price kind leaves both columns as the layout and the document kind set them.
    if (sicht.pa == 0) {
        verbergen({Lohn, Sonstiges});
    } else if (sicht.pa == 1) {
        // A width the window memory brought back stays; a column it kept hidden comes back whole.
        for (int c : {Lohn, Sonstiges}) {
            // Has to be asked before the column is shown, because afterwards colHidden could no
            // longer tell that it had been hidden.
            if (grid.colHidden(c) || grid.colWidth(c) <= 0) grid.setColWidth(c, Info(c).breite);
            grid.setColHidden(c, false);
        }
    }
    // Relies on the numbers 12 to 16 lying side by side in the enum. These columns are set both
    // ways, whatever the saved layout held.
    for (int c = PtrTx; c <= KoA; ++c) grid.setColHidden(c, !sicht.internModus);
    for (int c : {Typ, UstGr, Art})
        grid.setStyle(&zk::grid::CellStyle::hAlign, D::GanzeSpalte(c), int(zk::grid::HAlign::Centre));
    for (int c : {ArtBez, EH, Betrag})
        grid.setStyle(&zk::grid::CellStyle::borderRight, D::GanzeSpalte(c), true);
    // Locked cells are painted in the settings' colours of locked cells (glHfgE, glVfgE).
    grid.setLockColours(true);
    grid.setActiveCell(ArtNr, 1);
    grid.setCurrentCell(ArtNr, 1);
    // False for kinds other than 1 and 2. For those two, one visible column is enough; the answer
    // is false when both are hidden, for instance by the saved layout.
    return ekSpalten && !(grid.colHidden(EKPreis) && grid.colHidden(Deckung));
}

Breiten SpaltenBreiten(const zk::grid::GridModel& grid) {
    Breiten b{};
    for (int c = 1; c <= Betrag; ++c) b[size_t(c)] = grid.colHidden(c) ? 0.0 : grid.colWidth(c);
    return b;
}

// Works down the steps until the shortage is gone. With 20 units too many, a description of 30
// gives 15, an article number of 12 gives 4 and a quantity of 12 gives the last 1, ending at 15, 8
// and 11. If the shortage outlasts the steps, the result stays wider than the room.
Breiten Einpassen(Breiten b, double raum) {
    double breite = 0;
    for (int c = 1; c <= Betrag; ++c) breite += b[size_t(c)];
    double fehlt = breite - raum;
    // Several columns come twice: first down to a comfortable width, later, when that was not
    // enough, to a tighter one. The order of the list is the order of sacrifice.
    const std::pair<int, double> schritte[] = {
        {ArtBez, 15}, {ArtNr, 8}, {Menge, 9}, {Lohn, 9},      {Sonstiges, 9}, {ArtBez, 6}, {ArtNr, 6},
        {EH, 4},      {Menge, 7}, {Lohn, 7},  {Sonstiges, 7}, {Preis, 9},     {Rabatt, 5}, {Betrag, 10}};
    for (const auto& [c, mindestens] : schritte) {
        if (fehlt <= 0) break;
        double& w = b[size_t(c)];
        // Also passes over hidden columns, whose width is 0, so they are not raised to the
        // minimum.
        if (w <= mindestens) continue;
        const double schmaler = std::min(fehlt, w - mindestens);
        w -= schmaler;
        fehlt -= schmaler;
    }
    return b;
}

}  // namespace PositionenSpalten
