/*
 * Runs the invoice search in the array viewer and counts a non-zero `ok` from it as a choice made.
 */
#include "documents/ui/RechnungSuche.h"

#include "documents/core/ListenHelfer.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"

namespace modZk4_01 {

void RechnungSuchen(QString& nummer) {
    RechnungSuchen(nummer, [](const zk::grid::WerteFeld& tabelle, qint32& zeile) {
        qint16 ok = 0;
        FreieFormel::ArrayViewerZeigen(105, QStringLiteral("Rechnung suchen"), tabelle, zeile, ok);
        return ok != 0;
    });
}

}  // namespace modZk4_01
