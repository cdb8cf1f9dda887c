/*
 * Translates a row type into column ranges to empty, lock and set in bold, and applies them to one
 * grid row. ZeileFormatieren only adds locks and bold, so ZeilenTypSetzen first resets the row and
 * then formats it, before it writes the type's own texts. While a document is being read,
 * ZeileFormatieren is used alone and takes the type from the cell.
 */
#include "positions/core/ZeilenTypen.h"

#include <vector>

#include "documents/core/ZeilenFarbe.h"
#include "grid/core/GridTypes.h"
#include "positions/core/PositionSpalten.h"

namespace zk::positions {

namespace ZeilenTypenDetail {

// The style field is passed as a pointer to member, so one loop serves both the locks and the bold
// type.
void Stil(grid::GridModel& grid, std::optional<bool> grid::CellStyle::*feld, int row,
          const std::vector<SpaltenBereich>& bereiche, bool wert) {
    for (const SpaltenBereich& b : bereiche)
        grid.setStyle(feld, grid::CellRange{b.von, row, b.bis, row}, wert);
}

}  // namespace ZeilenTypenDetail

TypFormat FormatVon(const QString& typ) {
    const QString t = typ.trimmed();
    // An article row (most rows) has no format of its own.
    if (t.isEmpty()) return {};
    // Column 12 (the long text) is never emptied.
    const std::vector<SpaltenBereich> ohneLangtext2 = {{2, 11}, {13, 20}};
    // Columns 1 to 4 of a group row stay open. Column 12 is locked with the rest but keeps its
    // text, as it is left out of the emptied ranges only.
    if (t == ZeilenTyp::Gruppe) return {{{5, 11}, {13, 20}}, {{5, 20}}, {{2, 20}}};
    if (t == ZeilenTyp::Text) return {{{4, 11}, {13, 20}}, {{4, 20}}, {}};
    if (t == ZeilenTyp::Umbruch) return {ohneLangtext2, {{2, 20}}, {}};
    if (t == ZeilenTyp::Zwischensumme || t == ZeilenTyp::Gesamtsumme)
        return {ohneLangtext2, {{2, 20}}, {{2, 20}}};
    return {};
}

void ZeileFormatieren(grid::GridModel& grid, int row, bool geladen, const QString& typ) {
    namespace D = ZeilenTypenDetail;
    // Null and empty differ here: null reads the type from the grid, while an empty text that is
    // not null means an article row.
    const QString t = typ.isNull() ? grid.text(Spalte::Typ, row).trimmed() : typ.trimmed();
    const TypFormat f = FormatVon(t);
    if (geladen)
        for (const SpaltenBereich& b : f.leeren)
            for (int c = b.von; c <= b.bis; ++c)
                if (!grid.text(c, row).isEmpty()) grid.setText(c, row, QString());
    D::Stil(grid, &grid::CellStyle::locked, row, f.sperren, true);
    D::Stil(grid, &grid::CellStyle::bold, row, f.fett, true);
    modZk4_01::ZeilenFarbe(grid, t, Spalte::Typ, Spalte::Typ, row);
}

void ZeilenFormatZuruecksetzen(grid::GridModel& grid, int row) {
    namespace D = ZeilenTypenDetail;
    D::Stil(grid, &grid::CellStyle::locked, row, {{1, 10}, {17, 17}}, false);
    D::Stil(grid, &grid::CellStyle::bold, row, {{1, 20}}, false);
}

QString UmbruchText() {
    const QString punkte(15, QChar(0x00B7));
    return punkte + QStringLiteral(" neue Seite ") + punkte;
}

bool ZeilenTypSetzen(grid::GridModel& grid, int row, const QString& typ, bool geladen) {
    const QString t = typ.trimmed();
    // Without the reset, a change from a subtotal, which locks 2 to 20, to a text row, which locks
    // 4 to 20, would leave columns 2 and 3 locked.
    ZeilenFormatZuruecksetzen(grid, row);
    ZeileFormatieren(grid, row, geladen, t);
    if (t == ZeilenTyp::Zwischensumme || t == ZeilenTyp::Gesamtsumme) {
        grid.setText(
            Spalte::ArtBez, row,
            t == ZeilenTyp::Zwischensumme ? QStringLiteral("ZWISCHENSUMME") : QStringLiteral("GESAMTSUMME"));
        grid.setText(Spalte::Typ, row, t);
        return true;
    }
    if (t == ZeilenTyp::Umbruch) grid.setText(Spalte::ArtBez, row, UmbruchText());
    // A page-break line left in a row that becomes a text row is removed. Two dots on each side
    // are enough for a match, so the line need not have its full fifteen.
    if (t == ZeilenTyp::Text &&
        grid.text(Spalte::ArtBez, row).contains(QStringLiteral("\u00B7\u00B7 neue Seite \u00B7\u00B7")))
        grid.setText(Spalte::ArtBez, row, QString());
    return false;
}

}  // namespace zk::positions
