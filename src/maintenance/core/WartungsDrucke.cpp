// The list printouts of the maintenance runs.
#include "maintenance/core/WartungsDrucke.h"

#include <QStringList>

#include "base/core/PrintSettings.h"
#include "internal/core/BefundlisteDruck.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

namespace WartungsDruckeDetail {

// Prints two error lists by different routes. The invoice run's log is cut into pairs of match and
// text and handed to a shared list printer, while the quote run's entries go line by line into a
// document that is opened and closed here. Both use the same document title, and both return false
// when there is nothing to confirm as printed.
const QString kTitel = QStringLiteral("Firmenlizenz Test");

// One line: `links` at x 0, `rechts` at 300 tenths of a millimetre.
void Zeile(zk::print::PrintEngine& pp, const QString& links, const QString& rechts) {
    pp.PrintText(0, links, 1, false, -1, 0, QString());
    pp.PrintText(300, rechts, 1, true, -1, 0, QString());
}

}  // namespace WartungsDruckeDetail

namespace Wartung {

bool DatenfehlerDrucken(const QString& log) {
    QList<QPair<QString, QString>> befunde;
    for (const QString& zeile : log.split(QStringLiteral("\r\n"))) {
        // Splitting at CR LF leaves an empty piece after the last line end; this drops it, and any
        // other line of two characters or fewer.
        if (zeile.trimmed().size() <= 2) continue;
        // Only the first bar separates, so "ABC|x|y" gives "ABC" and "x|y". A line without a bar
        // keeps its whole text with an empty match.
        const int strich = zeile.indexOf(u'|');
        befunde.append(
            {strich < 0 ? QString() : zeile.left(strich), strich < 0 ? zeile : zeile.mid(strich + 1)});
    }
    zk::print::PrintEngine pp;
    return zk::intern::BefundlisteDrucken(pp, WartungsDruckeDetail::kTitel, befunde);
}

bool PrintMaintenanceQuoteErrorLog(const QList<AnbotProtokollEintrag>& eintraege) {
    namespace D = WartungsDruckeDetail;
    if (eintraege.isEmpty()) return false;
    zk::printSettings().gLegende.clear();
    zk::print::PrintEngine pp;
    QString vorlage, firma, kopf, bez1, bez2;
    BIBModul01::DruckKopfVorlage(pp, QStringLiteral("Fehlerprotokoll Wartungsangebote"), QString(), vorlage,
                                 firma, kopf, bez1, bez2, 1);
    pp.LeftMargin(0);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    // Lines may follow only once the document has started; on failure nothing was opened and
    // EndDoc is not reached.
    if (!pp.StartDoc(-1, 1, D::kTitel, QStringLiteral("H"), 0)) return false;
    for (const AnbotProtokollEintrag& e : eintraege) D::Zeile(pp, e.match, e.meldung);
    pp.EndDoc();
    return true;
}

}  // namespace Wartung
