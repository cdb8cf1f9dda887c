// Text helpers of the field-mapping dialog: captions compared upper-cased
// by the Windows-1252 table, and texts without their trailing blanks.
#pragma once

#include <QString>

#include "base/core/AnsiCodec.h"

namespace AdrCsvText {

inline QString Gross(const QString& text) { return zk::FromAnsi(zk::AnsiUpper(zk::ToAnsi(text))); }

inline QString OhneEnde(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' ')) --n;
    return text.left(n);
}

// Equal after trimming both and upper-casing both.
inline bool Gleich(const QString& a, const QString& b) { return Gross(a.trimmed()) == Gross(b.trimmed()); }

}  // namespace AdrCsvText
