/*
 * Prints a document's column heads between two rules, at positions derived from the column table
 * in `druck`. `pa` chooses between two layouts, and within each the currency mode decides which
 * currency is named: the second in mode 1, both in mode 2, otherwise the project's. The document
 * state must be set before the call, including `ustBenutzt`, which the invoice body works out from
 * its positions.
 */
#include "docprint/core/SpaltenKoepfe.h"

#include "docprint/core/Zk4DruckenCls.h"
#include "printengine/core/PrintEngine.h"

namespace SpaltenKoepfeDetail {

void Regel(zk::print::PrintEngine& pp) { pp.DrawHLine(3, 0, 0, 0, 4); }

// Returns to size 9, the size SpaltenKoepfe sets for the heads; changing it there means changing
// it here.
void Klein(zk::print::PrintEngine& pp, double x, const QString& text) {
    pp.SetFont(std::nullopt, 7.0);
    pp.PrintText(x, text, 2, false);
    pp.SetFont(std::nullopt, 9.0);
}

}  // namespace SpaltenKoepfeDetail

namespace zk::docprint {

void SpaltenKoepfe(Zk4DruckenCls& druck, bool rechnung, double abstand) {
    namespace D = SpaltenKoepfeDetail;
    zk::print::PrintEngine& pp = *druck.PP();
    const DokumentStand& d = druck.Dok;
    const double s1 = druck.Spalten[1], s2 = druck.Spalten[2], s3 = druck.Spalten[3], s4 = druck.Spalten[4];
    const double v = d.preisVersatz;
    const QString& p = d.waehrung1;
    const QString& z = d.waehrung.Waehrung2;
    const qint16 modus = d.waehrung.WaehrungsModus;
    // Only invoices in mode 0 can get the group head, whatever groups their positions use.
    const bool ust = rechnung && d.ustBenutzt && modus == 0;
    const auto r = [&](double x, const QString& text, bool ende = false) { pp.PrintText(x, text, 2, ende); };
    const auto l = [&](double x, const QString& text) { pp.PrintText(x, text, 1, false); };

    pp.NeedSpace(500);
    pp.SetFont(std::nullopt, 9.0, std::nullopt, std::nullopt, true);
    D::Regel(pp);
    pp.MoveDown(5);
    if (druck.ArtNrSpalte) l(0, QStringLiteral("Pos.Nr."));
    l(s1, QStringLiteral("Bezeichnung"));
    if (d.pa > 0) {
        const QString eine = modus == 1 ? z : p;
        if (modus == 2) {
            r(s2 - v + 200, QStringLiteral("P r e i s e  in"));
            r(s4, QStringLiteral("B e t r ä g e  in"));
        } else if (ust) {
            D::Klein(pp, s4, QStringLiteral("Ust Gr."));
        }
        pp.NewLine();
        // The shift moves quantity and unit together: with s1 = 400 and v = 100 the quantity ends
        // at 650 and the unit starts at 660.
        r(s1 - v + 350, QStringLiteral("Menge"));
        l(s1 - v + 360, QStringLiteral("EH"));
        if (modus == 2) {
            r(s2 - v, p);
            r(s2 - v + 200, z);
            r(s4 - 250, z);
            r(s4, p, true);
        } else {
            r(s2, QStringLiteral("Preise in ") + eine);
            r(s4, QStringLiteral("Betrag in ") + eine, true);
        }
    } else {
        const QString eine = modus == 1 ? z : p;
        r(s2, QStringLiteral("Menge"));
        l(s2 + 10, QStringLiteral("EH"));
        r(s3, QStringLiteral("Preis in ") + eine);
        if (ust) {
            // Ends 50 further left than without VAT groups, which leaves room for the small head
            // at the right edge.
            r(s4 - 50, QStringLiteral("Betrag in ") + eine);
            D::Klein(pp, s4, QStringLiteral("UGr"));
        } else {
            r(s4, QStringLiteral("Betrag in ") + eine);
        }
        pp.NewLine();
        if (modus == 2) {
            r(s3, z);
            r(s4, z);
            pp.NewLine();
        }
    }
    pp.SetFont(std::nullopt, 10.0, std::nullopt, std::nullopt, false);
    pp.MoveDown(5);
    D::Regel(pp);
    pp.MoveDown(abstand);
}

}  // namespace zk::docprint
