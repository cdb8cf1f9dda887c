/*
 * Marks the modules on an invoice as billed for one customer: it opens the records, finds the
 * customer by number, marks the positions one after another and writes the customer once at the
 * end.
 */
#include "internal/core/LizVerrechnung.h"

#include "base/diag/Trace.h"
#include "internal/core/Liz2004Cls.h"

namespace zk::intern {

bool RechnungVerrechnen(const QString& kdNr, QList<GLTyp::PosSatz>& positionen, qint16 anzahl, qint32 bis) {
    Liz2004Cls liz;
    if (!liz.OpenLizenz()) {
        BIBModul01::Trace1(QStringLiteral("LizVerrechnung"),
                           QStringLiteral("billing mark of {1}: records not open"), kdNr, 1);
        return false;
    }
    qint32 satz = liz.LizSatzNrvonMatch(kdNr);
    if (satz == 0) return true;  // no customer-module record: nothing to mark
    if (!liz.GetLizenz(satz)) return false;
    // Positions count from 1, and a count beyond the list stops at its end.
    for (int i = 1; i <= anzahl && i < positionen.size(); ++i) {
        GLTyp::PosSatz& p = positionen[i];
        const QString artNr = p.ArtNr.trimmed();
        // The quantity is tested first, so a "T" row ends the walk only when its quantity is not
        // above 0. Marks set before it are still written below.
        if (p.Mg > 0 && !artNr.isEmpty())
            (void)liz.SetVerrechnet(artNr, p.Mg, bis);
        else if (artNr.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0)
            break;
    }
    if (liz.PutLizenz(satz)) return true;
    BIBModul01::Trace1(QStringLiteral("LizVerrechnung"), QStringLiteral("billing mark of {1} not written"),
                       kdNr, 1);
    return false;
}

}  // namespace zk::intern
