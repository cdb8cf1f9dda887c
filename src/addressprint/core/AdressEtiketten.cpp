/*
 * Prints the marked addresses as labels, one page each, through the print engine. Printer, margins
 * and label width are set before StartDoc opens the job; the loop then loads each address into the
 * store and prints its lines, and EndDoc gives the result.
 */
#include "addressprint/core/AdressEtiketten.h"

#include <cmath>

#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/ADEtDrLogik.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"

namespace zk::adressdruck {

bool EtikettenDrucken(print::PrintEngine& pp, ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen,
                      const EtikettEinstellungen& e, bool vorschau) {
    // Rounding takes out the inexactness of float: 2.54 is held slightly too small, and times 100
    // still gives 254.
    const auto zehntel = [](float cm) { return std::round(double(cm) * 100.0); };
    printSettings().gLegende.clear();
    BIBModul01::DruckFussInfo(pp, 0);
    pp.SetPrinter(ADEtDrLogik::Drucker(print::PrintOutput::current().Printers(), e.AdETDr));
    pp.PageMarginLeft(zehntel(e.AdETlR));
    pp.PageMarginTop(zehntel(e.AdEToR));
    pp.TopMargin(0);
    pp.LeftMargin(0);
    pp.FooterHeight(0);
    pp.BodyWidth(zehntel(e.AdETB));
    if (!pp.StartDoc(vorschau ? 1 : 0, 1, Txt(6470), QStringLiteral("H"), 0)) return false;
    pp.SetFont(printSettings().glPPFont, 10, false, false, false);
    bool erstes = true;
    for (const AuswahlZeile& z : zeilen) {
        // Cancelling only leaves the loop; EndDoc still closes the job.
        if (pp.Cancelled()) break;
        if (!z.markiert) continue;
        // The record number dates from the selection, so it is checked against the match code. A
        // result of 0 or below skips the row before any page break.
        qint32 satzNr = adr.AdrSatzNrPruefen(z.satzNr, z.match);
        if (satzNr <= 0) continue;
        adr.GetADR(satzNr);
        // A break before every label but the first: no empty last page.
        if (!erstes) pp.PageBreak(0);
        erstes = false;
        pp.PrintText(0, adr.Anr().trimmed(), 1, true);
        pp.PrintText(0, adr.Nam1().trimmed(), 1, true);
        pp.PrintText(0, adr.Nam2().trimmed(), 1, true);
        qint16 anz = 0;
        adr.GetAnspPers(anz);
        // Prints contact person 1 in a changed font style, which is reset afterwards for the lines
        // below.
        if (anz > 0) {
            pp.SetFont(std::nullopt, std::nullopt, true);
            pp.PrintText(0,
                         (adr.apAnr(1).trimmed() + QLatin1Char(' ') + adr.apNam1(1).trimmed() +
                          QLatin1Char(' ') + adr.apNam2(1).trimmed())
                             .simplified(),
                         1, true);
            pp.SetFont(std::nullopt, std::nullopt, false);
        }
        pp.NewLine(1.0);
        pp.PrintText(0, adr.pf().trimmed(), 1, true);
        pp.PrintText(0, adr.Str().trimmed(), 1, true);
        pp.PrintText(0, adr.PLZ().trimmed() + QLatin1Char(' ') + adr.Ort().trimmed(), 1, false);
    }
    return pp.EndDoc();
}

}  // namespace zk::adressdruck
