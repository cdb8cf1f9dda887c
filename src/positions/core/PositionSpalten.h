// The row types of the position grid and the document kinds, beside the
// columns of the column table (PositionenSpalten.h).
//
// One grid row is one position of a document; the row type in column 1 says
// how a row is taken over and summed.
#pragma once

#include <QString>

#include "positions/core/PositionenSpalten.h"

namespace zk::positions {

// The grid's columns by number, as the column table gives them.
namespace Spalte = ::PositionenSpalten;
using ::PositionenSpalten::kSpalten;
using ::PositionenSpalten::kZeilen;

// The row types of column 1 (trimmed); an empty type is an article row.
namespace ZeilenTyp {
inline const QString Gruppe = QStringLiteral("*");          // group heading
inline const QString Zusatz = QStringLiteral("Z");          // additional article
inline const QString Umbruch = QStringLiteral("U");         // page break
inline const QString Text = QStringLiteral("T");            // text row (text module)
inline const QString Zwischensumme = QStringLiteral("SZ");  // subtotal
inline const QString Gesamtsumme = QStringLiteral("SG");    // grand total
inline const QString SummeBegonnen = QStringLiteral("S");   // a sum row being typed
}  // namespace ZeilenTyp

// The alternative mark of column 4.
inline const QString kAlternativ = QStringLiteral("W");

// The document kinds (the editor's pAktion).
namespace Aktion {
enum : int { Anbot = 1, Rechnung = 2, Bestellung = 3, Auftrag = 6 };
}

}  // namespace zk::positions
