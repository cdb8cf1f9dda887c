// The library's formula check: a formula evaluated with the program's
// formula service after its variables are assigned, in a variable table of
// its own so the user's variables stay as they are.
#pragma once

#include <QString>
#include <QStringList>

namespace zk::a2063 {

// "" when `formel` evaluates with the variables `variablen` (each
// "NAME=expression", in order), else the message of the first fault.
QString FormelPruefen(const QStringList& variablen, const QString& formel);

}  // namespace zk::a2063
