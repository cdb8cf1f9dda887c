/*
 * Looks a row type up in a small table and paints the row's cells with the colour found.
 */
#include "documents/core/ZeilenFarbe.h"

#include "grid/core/GridCells.h"
#include "grid/core/GridModel.h"

namespace ZeilenFarbeDetail {

struct Farbe {
    const char* typ;
    // An OLE colour holds red in its lowest byte, then green, then blue: 65535 is 0x00FFFF, red
    // and green full, so yellow.
    quint32 ole;
};

constexpr Farbe kFarben[] = {
    {"*", 255},       // red
    {"SZ", 65535},    // yellow
    {"SG", 65535},    // yellow
    {"T", 65280},     // green
    {"Z", 16711935},  // magenta
    {"U", 16776960},  // cyan
};

// SetSSBlockType: the background colour of a block.
constexpr qint16 kHintergrund = 5;

}  // namespace ZeilenFarbeDetail

namespace modZk4_01 {

std::optional<quint32> ZeilenFarbeVon(const QString& typ) {
    // Only trailing blanks go: "T " finds green, " T" finds nothing, and the row then stays as it
    // is.
    QString t = typ;
    while (t.endsWith(u' ')) t.chop(1);
    for (const ZeilenFarbeDetail::Farbe& f : ZeilenFarbeDetail::kFarben)
        if (t == QLatin1String(f.typ)) return f.ole;
    return std::nullopt;
}

void ZeilenFarbe(zk::grid::GridModel& grid, const QString& typ, int von, int bis, int zeile) {
    const std::optional<quint32> farbe = ZeilenFarbeVon(typ);
    if (!farbe) return;
    BIBModul01::SetSSBlockType(grid, ZeilenFarbeDetail::kHintergrund, true, zeile, zeile, von, bis,
                               QVariant::fromValue(qint64(*farbe)));
}

}  // namespace modZk4_01
