/*
 * Prints the delivery note's column headings and then its positions in stored order, choosing the
 * layout by each row's trimmed `ZTyp`. "T" is a text row, "*" a heading, "U" a page break, and
 * every other type prints as an article line. Column places come from `druck.Spalten` and the gap
 * after rows from the print options, so both must be set before Drucken is called. Long texts are
 * read through the document's follow-up channel while the rows print.
 */
#include "docprint/core/LieferscheinKoerper.h"

#include "base/core/QuickPak.h"
#include "docprint/core/KoerperTeile.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/InputMaskRules.h"

namespace LieferscheinKoerperDetail {

const QString kMengenFormat = QStringLiteral("#,0.00;;\\ \\");

void Regel(zk::print::PrintEngine& pp) { pp.DrawHLine(3, 0, 0, 0, 4); }

// The bold 9 point font is switched off again before returning, so the rows don't inherit it.
// "Pos.Nr." appears under the same condition as the article numbers in the rows, which keeps
// heading and column together.
void Koepfe(zk::docprint::Zk4DruckenCls& druck) {
    zk::print::PrintEngine& pp = *druck.PP();
    pp.NeedSpace(500);
    pp.SetFont(std::nullopt, 9.0, std::nullopt, std::nullopt, true);
    Regel(pp);
    pp.MoveDown(5);
    if (druck.ArtNrSpalte) pp.PrintText(0, QStringLiteral("Pos.Nr."), 1, false);
    pp.PrintText(druck.Spalten[1], QStringLiteral("Bezeichnung"), 1, false);
    pp.PrintText(druck.Spalten[2], QStringLiteral("Menge"), 2, false);
    pp.PrintText(druck.Spalten[2] + 20, QStringLiteral("EH"), 1, false);
    pp.PrintText(pp.GetPageWidth(), QStringLiteral("Anmerkungen"), 2, true);
    pp.SetFont(std::nullopt, 10.0, std::nullopt, std::nullopt, false);
    pp.MoveDown(5);
    Regel(pp);
    pp.MoveDown(10);
}

}  // namespace LieferscheinKoerperDetail

namespace zk::docprint {

void LieferscheinKoerper::Drucken(Zk4DruckenCls& druck, DruckDokument& dokument) {
    namespace D = LieferscheinKoerperDetail;
    // Without a position chain even the column headings are left out.
    if (!druck.PP() || dokument.kopf.i32(modZk4_01::KopfRolle::Positionen) <= 1) return;
    zk::print::PrintEngine& pp = *druck.PP();
    const double abstand = druck.DruckOpt.value(6).toDouble() * 10.0;
    // The option becomes a -1/0 flag, the form PrintRTFText takes; article lines pass it on, while
    // text rows pass -1 whatever the option says.
    const qint16 langtext = druck.DruckOpt.value(2).toInt() != 0 ? -1 : 0;
    const qint16 menge = druck.DruckOpt.value(4).toInt() != 0 ? -1 : 0;
    const double s1 = druck.Spalten[1], s2 = druck.Spalten[2];
    D::Koepfe(druck);
    qint16 anzahl = 0;
    const QList<GLTyp::PosSatz> positionen = PositionenLaden(dokument, anzahl);
    for (int n = 1; n <= anzahl; ++n) {
        const GLTyp::PosSatz& p = positionen.at(n);
        // Set before any of the row's texts print, so that a blank found in them is reported
        // against this row and not the previous one.
        druck.Luecke.artikelNr = p.ArtNr;
        druck.Luecke.bezeichnung = p.ArtBez;
        druck.Luecke.zeile = n;
        const QString typ = zk::QPTrim(p.ZTyp);
        if (typ == QStringLiteral("T")) {
            pp.NeedSpace(150);
            // A description starting with "[" is not printed; the row's long text still is.
            if (!p.ArtBez.startsWith(QLatin1Char('['))) {
                pp.SetFont(std::nullopt, 10.0, false);
                pp.PrintText(s1, p.ArtBez, 1, true);
            }
            druck.PrintRTFText(-1, p.PtrTx, dokument.folgeKanal, dokument.folgeHoechster);
            pp.MoveDown(abstand);
        } else if (typ == QStringLiteral("*")) {
            pp.NeedSpace(100);
            // The first row already has the gap left below the column headings.
            if (n > 1) pp.MoveDown(20);
            pp.SetFont(std::nullopt, 11.0, true);
            pp.PrintText(s1, pp.FitText(p.ArtBez, 1100), 1, true);
            pp.SetFont(std::nullopt, 10.0, false);
        } else if (typ == QStringLiteral("U")) {
            pp.PageBreak(0);
        } else {
            pp.NeedSpace(100);
            pp.SetFont(std::nullopt, 10.0, false);
            // The type goes in front of the article number, outside the width of 270 that the
            // number is fitted to.
            if (druck.ArtNrSpalte) pp.PrintText(0, typ + pp.FitText(p.ArtNr, 270), 1, false);
            pp.PrintText(s1, pp.FitText(p.ArtBez, 850), 1, false);
            // Quantity and unit meet at `s2`: the number is aligned to end there and the unit
            // starts 20 further right.
            pp.PrintText(s2, InputMaskRules::FormatZahl(p.Mg, D::kMengenFormat), 2, false);
            pp.PrintText(s2 + 20, p.EH, 1, true);
            druck.PrintRTFText(langtext, p.PtrTx, dokument.folgeKanal, dokument.folgeHoechster);
            druck.PrintBerechnungsText(1, menge, p.PtrMg, dokument.folgeKanal, dokument.folgeHoechster, p.Mg);
            pp.MoveDown(abstand);
        }
    }
}

}  // namespace zk::docprint
