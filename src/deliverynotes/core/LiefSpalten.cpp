/*
 * Builds the line editor's grid and its input box from one table of column properties. Einrichten
 * lays out the columns, header texts and cell types; Einstellen then applies the locks, the hidden
 * columns, the rules and the active cell, while EingabeTabelle hands the masks and lengths to the
 * input box. Einstellen must come after Einrichten, which shows all columns again. The functions
 * keep no state between calls.
 */
#include "deliverynotes/core/LiefSpalten.h"

#include <array>

#include "base/records/DocumentRecords.h"
#include "grid/core/GridTypes.h"

namespace LiefSpalten {

namespace LiefSpaltenDetail {

// One table row per column, filled by place, so a new field must go into each row at the same
// position. The rows follow the numbers of Spalte less one: Menge = 4 is row 3.
struct Info {
    const char* kopf;
    double breite;  // character units
    bool zahl;
    int stellen;        // number cells: decimals
    int laenge;         // edit cells: most characters
    bool gross;         // edit cells: upper case
    const char* maske;  // input box: mask code
    int eingabe;        // input box: most characters (0: never edited)
};

// The unit column shows the line's unit field whole.
constexpr double kBreiteEH =
    zk::grid::FeldSpaltenBreite(GLTyp::FindField(GLTyp::PosSatz::kFields, "EH")->width);

// clang-format off
constexpr std::array<Info, kSpalten> kTabelle{{
    {"T",                  3,   false, 0, 1,  true,  "\\ZUT* ",        2},
    {"Art.Nr.",            12,  false, 0, 15, true,  "M",              15},
    {"Artikelbezeichnung", 30,  false, 0, 43, false, "a",              43},
    {"Menge",              12,  true,  2, 0,  false, "#,0.00;;\\ \\",  14},
    {"EH",                 kBreiteEH, false, 0, 4, false, "a",          4},
    {"V",                  3,   false, 0, 1,  true,  "\\M ",           1},
    {"Z",                  3,   false, 0, 1,  true,  "\\NG ",          1},
    {"Bewertung",          10,  true,  2, 0,  false, "#,0.00;;\\ \\",  10},
    {"PtrTx",              5,   true,  0, 0,  false, "",               0},
    {"PtrMg",              5,   true,  0, 0,  false, "",               0},
    {"WGR",                5,   true,  0, 0,  false, "",               0},
    {"KOA",                5,   true,  0, 0,  false, "",               0},
}};
// clang-format on

constexpr double kGroessteZahl = 999999999999.0;

// Row -1 at both ends stands for the whole column.
zk::grid::CellRange GanzeSpalte(int c) { return {c, -1, c, -1}; }

}  // namespace LiefSpaltenDetail

zk::grid::EditColumnTable EingabeTabelle() {
    namespace D = LiefSpaltenDetail;
    zk::grid::EditColumnTable tabelle;
    // One entry more than there are columns, so that the column number is the index: 13 entries,
    // with 0 unused. A column with eingabe 0, such as PtrTx, keeps its default entry.
    tabelle.spalten.resize(std::size_t(kSpalten) + 1);
    for (int c = 1; c <= kSpalten; ++c) {
        const D::Info& s = D::kTabelle.at(std::size_t(c - 1));
        if (s.eingabe > 0) tabelle.spalten[std::size_t(c)] = {QString::fromUtf8(s.maske), s.eingabe, {}};
    }
    return tabelle;
}

void Einrichten(zk::grid::GridModel& grid) {
    namespace D = LiefSpaltenDetail;
    grid.setMaxCols(kSpalten);
    grid.setMaxRows(kZeilen);
    for (int c = 1; c <= kSpalten; ++c) {
        const D::Info& s = D::kTabelle.at(std::size_t(c - 1));
        grid.setText(c, 0, QString::fromUtf8(s.kopf));
        grid.setColWidth(c, s.breite);
        grid.setColHidden(c, false);
        zk::grid::ColumnFormat f;
        if (s.zahl) {
            f.cellType = zk::grid::CellType::Number;
            f.decimals = s.stellen;
            // Thousands separators go with decimals: Menge and Bewertung get them, the pointer and
            // group columns show plain whole numbers.
            f.thousands = s.stellen > 0;
            f.maxValue = D::kGroessteZahl;
        } else {
            f.cellType = zk::grid::CellType::Edit;
            f.maxLength = s.laenge;
            f.charCase = s.gross ? zk::grid::CharCase::Upper : zk::grid::CharCase::AsTyped;
        }
        grid.setColFormat(c, f);
    }
    grid.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
}

void Einstellen(zk::grid::GridModel& grid, bool internModus) {
    namespace D = LiefSpaltenDetail;
    for (int c = PtrTx; c <= KoA; ++c) grid.setLocked(D::GanzeSpalte(c), true);
    // Set in both directions, so a column hidden or shown by the saved layout is corrected either
    // way. The range relies on the gapless numbers of Spalte.
    for (int c = VerArt; c <= KoA; ++c) grid.setColHidden(c, !internModus);
    for (int c : {ArtBez, EH, Rab}) grid.setStyle(&zk::grid::CellStyle::borderRight, D::GanzeSpalte(c), true);
    grid.setStyle(&zk::grid::CellStyle::hAlign, D::GanzeSpalte(Typ), int(zk::grid::HAlign::Centre));
    grid.setLockColours(true);
    grid.setActiveCell(ArtNr, 1);
    grid.setCurrentCell(ArtNr, 1);
}

}  // namespace LiefSpalten
