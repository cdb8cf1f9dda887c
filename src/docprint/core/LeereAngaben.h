// Leaves the empty labels out of a letterhead before its placeholders are
// filled: a line such as "Ihre UID: <KUIDNR>" whose placeholders all stand
// for empty values is left out whole, and in a line of items parted by
// middle dots ("Tel. <FTEL> · <FEMAIL>") each item whose placeholders are
// all empty goes with its dot (the line with them, when none is left).
//
// A line of placeholders alone (an address line) stays, empty as it is; a
// placeholder the values do not hold (one filled later, such as the page
// count, or a word no table names) counts as filled. Control words and
// groups of a line left out stay, so the RTF keeps its form.
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace zk::docprint {

QByteArray LeereAngabenWeglassen(const QByteArray& quelle,
                                 const std::vector<std::pair<QString, QString>>& werte);

}  // namespace zk::docprint
