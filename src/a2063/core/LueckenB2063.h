// The gaps of a B 2063 base-text position in the A 2063 form: each marker
// "&NNKLL" (full) or "&NNK" (short) with a value in the gap table becomes a
// gap tag pair around the value, "<al>" for the tenderer's gaps (kinds 0
// and 1) and "<bl>" for the bidder's (kind 2); the gaps the table takes
// from the base text ("..GP") are listed before the text, and the gap of
// the short text ("KTL...", row 1) is handed back apart.
#pragma once

#include <QString>

#include "a2063/core/LueckenTexte.h"

namespace zk::a2063 {

// The four tags a conversion puts in; the converter of a bill of quantities
// gives stand-ins that survive the escaping of the text.
struct LueckenTags {
    QString alAuf = QStringLiteral("<al>");
    QString alZu = QStringLiteral("</al>");
    QString blAuf = QStringLiteral("<bl>");
    QString blZu = QStringLiteral("</bl>");
};

// Converts `langtext` with the rows 1..anzahl of `tabelle` (row n at index
// n - 1; the rows' codes take the markers' codes). A short-text gap sets
// `kurztextLuecke` and its value in `kurztextWert` and leaves the table
// without it; otherwise both stay as passed.
void B2063LueckenUmwandeln(QString& langtext, BIBModul01::LueckenTabelle& tabelle, qint16& anzahl,
                           bool& kurztextLuecke, QString& kurztextWert, const LueckenTags& tags = {});

// The same with the table read from the ".PLT" chain at `tabellenKopf`
// (none when 0 or less). False when the chain could not be read; the text
// then stays.
[[nodiscard]] bool ConvertB2063Luecken(const QString& posNr, BIBModul01::LueckenDatei& plt, QString& langtext,
                                       qint32 tabellenKopf, bool& kurztextLuecke, QString& kurztextWert,
                                       const LueckenTags& tags = {});

}  // namespace zk::a2063
