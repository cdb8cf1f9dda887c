#include "hours/ui/ArrayViewerAuswahl.h"

#include "grid/ui/Tq4ArrayViewerFrm.h"

namespace zk::hours {

bool ArrayViewerAuswahl::Zeigen(qint16 aktion, const QString& caption, const grid::WerteFeld& werte,
                                qint32& zeile) {
    qint32 element = 0;  // no row preset
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(aktion, caption, werte, element, ok);
    if (ok == 0) return false;
    zeile = element;
    return true;
}

}  // namespace zk::hours
