// The windows of later subsystems that the position editor opens through the
// dialog registry; their commands stay disabled until one is registered.
#pragma once

#include <QString>
#include <QStringList>

namespace Zk4AnReErfFensterNamen {

inline const QString kBasisanbot = QStringLiteral("Zk4SucheInBasisAnbotFrm");  // the search in a base quote
inline const QString kDrucken = QStringLiteral("Zk4AnReDruckenFrm");           // the print dialog

inline QStringList OtherWindows() { return {kBasisanbot, kDrucken}; }

}  // namespace Zk4AnReErfFensterNamen
