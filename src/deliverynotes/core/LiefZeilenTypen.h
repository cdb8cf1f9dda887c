// The line types of a delivery note and what they do to their grid row: the
// cells a type empties, locks and sets in bold, the colour of its type cell;
// the page-break line's text; and, by the active column and line type, the
// menu entries and toolbar buttons that are enabled, the toolbar's state
// string, the pop-up menu's entries and the two chain indicators.
#pragma once

#include <QString>

#include <array>
#include <optional>

#include "grid/core/GridModel.h"

namespace LiefZeilenTypen {

// The types of column 1 (trimmed); blank is an article line. "V" and "Z"
// lines carry no behaviour beyond their colour and are stored as typed.
inline const QString kGruppe = QStringLiteral("*");   // "Gruppenüberschrift"
inline const QString kText = QStringLiteral("T");     // "Textbaustein"
inline const QString kZusatz = QStringLiteral("Z");   // "Zusatzartikel"
inline const QString kUmbruch = QStringLiteral("U");  // "Seitenumbruch"

// Formats row `row` by `typ` (the trimmed text of column 1 when null):
// empties the type's cells only when `geladen` (never while the lines are
// read), locks them, sets bold and colours the type cell.
void ZeilenTypSetzen(zk::grid::GridModel& grid, int row, bool geladen, const QString& typ = QString());
// Before a new type: columns 1 to 8 unlocked, 1 to 12 not bold.
void ZeilenTypZuruecksetzen(zk::grid::GridModel& grid, int row);
// A type typed into column 1: an empty type clears the whole row; the row
// is reset and formatted for the new type; a page break gets its line text.
void TypGetippt(zk::grid::GridModel& grid, int row, const QString& typ);
// 15 middle dots, " neue Seite ", 15 middle dots.
QString UmbruchText();

// The enabled state of menu entries and toolbar buttons for a cell.
struct MenueStatus {
    QString symbole;                    // the toolbar's state string; empty leaves it unchanged
    std::array<bool, 14> bearbeiten{};  // menBearbeiten(0..13): only 0, 1, 2, 4, 5, 9 change
    std::array<bool, 3> suchen{};       // menSuchen(0..2)
};
// The entries of menBearbeiten that the state switches; the others stay enabled.
inline constexpr std::array<int, 6> kGeschalteteEintraege{0, 1, 2, 4, 5, 9};
MenueStatus StatusVon(int col, const QString& typ);

// Which of menPupUp(0..7) a right click in the input box shows; nothing when no pop-up opens.
std::optional<std::array<bool, 8>> PopupSichtbar(int col, const QString& typ);

// Whether a chain cell's text names a chain (a number above 1).
bool HatKette(const QString& zelle);

}  // namespace LiefZeilenTypen
