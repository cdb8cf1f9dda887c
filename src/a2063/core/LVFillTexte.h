// The texts of an exported entry kept outside its record: the A 2063 long
// text, comment and changes text in chains the position's additional
// fields point to (formatted texts, converted to XHTML by the caller's edit
// control; without one they are empty), and the list text of chain "N".
#pragma once

#include <QString>

#include "a2063/core/XhtmlConverter.h"

namespace zk::a2063 {

// Gap tags of a text read for a version 2015 or 2021 carrier: an empty
// "<blo />" becomes a gap of dots. True when the text changed.
bool LueckenPunkteSetzen(QString& text);

// The bidder gaps of a cost-estimate variant: an empty or blank "<bl>" gap
// holds "-".
QString BieterLueckenFuellen(const QString& text);

}  // namespace zk::a2063
