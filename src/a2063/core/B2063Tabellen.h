// What the conversion of a B 2063 bill of quantities maps: its units to
// the A 2063 units, its level codes to the kinds of entries, and its plain
// texts to one HTML paragraph.
#pragma once

#include <optional>

#include <QString>

#include "a2063/core/LueckenB2063.h"

namespace zk::a2063 {

// The A 2063 unit of a B 2063 unit (trimmed, any case); "VE" for one not
// known, "" for "%".
QString A2063Einheit(const QString& b2063);

// The kind of entry of a level code (trimmed, any case); none for a code
// not known.
std::optional<qint32> A2063Art(const QString& kenn);

// The tag stand-ins the converter has the gap conversion put in: private
// characters that the escaping leaves alone.
LueckenTags B2063TagErsatz();

// `text` as one paragraph: "&", "<" and ">" escaped, each CR LF as
// "<br />", and the stand-ins of B2063TagErsatz() as the gap tags.
QString B2063HtmlAbsatz(QString text);

}  // namespace zk::a2063
