// Numbers in the exchange files: number texts read in the program's locale.
#pragma once

#include <optional>

#include <QString>

namespace zk::office {

// The value of a number text with the program's decimal and thousands
// separators ("1.234,5", "-3", "0,125"); nothing for an empty text or one
// that is no plain number (no exponent, no "inf").
std::optional<double> ZahlAusText(const QString& text);

}  // namespace zk::office
