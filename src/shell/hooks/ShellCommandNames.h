// The names of commands that one part of the program runs and another
// registers (ShellCommands.h): the price-list editor after a list was chosen,
// the clearing of the position clipboard, and the text-module library.
#pragma once

#include <QString>

namespace zk {

inline const QString kPriceListEditCommand = QStringLiteral("modZk4_01.PreislisteBearbeiten");
inline const QString kClipboardClearCommand = QStringLiteral("modZk4_01.ZwischenablageLeeren");
inline const QString kTextModulesCommand = QStringLiteral("TBListeFrm");

}  // namespace zk
