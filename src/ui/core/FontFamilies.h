// The names of installed font families as a user knows them: the font
// system lists a family once per foundry that ships it ("C059 [UKWN]",
// "C059 [urw]"); the user sees and chooses "C059", by which the family is
// also found again.
#pragma once

#include <QString>
#include <QStringList>

namespace zk {

// `family` without a trailing foundry in brackets.
QString FamilieOhneHersteller(const QString& family);

// `families` each without its foundry, every name once, in their order.
QStringList FamilienOhneHersteller(const QStringList& families);

}  // namespace zk
