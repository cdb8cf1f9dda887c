// The note block, the page-end legend of the article statistics.
#include "statistics/core/StatistikDruckTeile.h"

#include "base/core/PrintSettings.h"
#include "docprint/core/PPLegendenCls.h"
#include "printengine/core/PrintEngine.h"

namespace zk::statistics {

// Paints the fixed text around the statistics' rows: the note block, called directly, and the
// article legend, which is reached through the function pointer that LegendenAnmelden registers
// under kLegendeArtikel.
void NotizDrucken(zk::print::PrintEngine& pp, const QString& notiz, const QString& aktion, qint32 dokumente) {
    QString n = notiz;
    while (n.endsWith(u' ')) n.chop(1);
    // A note of blanks only has been cut to nothing by now and is skipped together with its line
    // feed, so the count moves up; leading blanks of a real note are kept.
    if (!n.isEmpty()) {
        pp.PrintText(0, QStringLiteral("Notiz : ") + n, 1, true, -1, 0);
        pp.NewLine(1);
    }
    const QChar b = aktion.isEmpty() ? u'A' : aktion.at(0);
    const QString art = b == u'R'   ? QStringLiteral("Rechnungen")
                        : b == u'B' ? QStringLiteral("Bestellungen")
                        : b == u'G' ? QStringLiteral("Aufträge")
                                    : QStringLiteral("Anbote");
    pp.PrintText(
        0,
        QStringLiteral("Anzahl der ausgewählten ") + art + QStringLiteral(" : ") + QString::number(dokumente),
        1, false, -1, 0);
    pp.NewLine(2);
}

void LegendeArtikelMalen(zk::print::PrintEngine& pp, int seitenArt) {
    if (seitenArt != 0) return;
    pp.SetFont(zk::printSettings().glPPFont, 8, false, false, true);
    pp.SetY(10, 2);
    pp.PrintText(0, QStringLiteral("Art. Nr."), 1, false, -1, 0);
    pp.PrintText(300, QStringLiteral("Artikelbezeichnung"), 1, false, -1, 0);
    // The unit is placed by the page width instead of a fixed x, so it follows the paper size; it
    // ends the first of the two legend lines.
    pp.PrintText(pp.GetPageWidth(), QStringLiteral("EH"), 2, true, -1, 0);
    pp.PrintText(0, QStringLiteral("Rech. Nr"), 1, false, -1, 0);
    pp.PrintText(300, QStringLiteral("Kunde"), 1, false, -1, 0);
    pp.PrintText(1500, QStringLiteral("Menge"), 2, false, -1, 0);
    pp.PrintText(pp.GetPageWidth(), QStringLiteral("Betrag"), 2, true, -1, 0);
    // Font, size and the two flags after them are left unset; just the underline is switched off,
    // so that later text does not inherit it.
    pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
}

void LegendenAnmelden() {
    zk::docprint::LegendenMaler::current().add(QString::fromLatin1(kLegendeArtikel), &LegendeArtikelMalen);
}

}  // namespace zk::statistics
