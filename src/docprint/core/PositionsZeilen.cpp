/*
 * Prints one row of a document's positions and keeps the running sums that later rows and the
 * document's end read. ZeileDrucken bundles engine, columns, rules and document state into a
 * Kontext and branches on the row kind. A priced position is first computed and added to the sums,
 * then adjusted for display, then laid out with wage and other parts or with a unit price alone.
 * Headings, subtotals and page breaks print and clear sums gathered by the rows before them, so
 * rows must be printed in document order.
 */
#include "docprint/core/PositionsZeilen.h"

#include <algorithm>
#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "docprint/core/DruckBloecke.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/PositionBetrag.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/InputMaskRules.h"

namespace zk::docprint {

// The values follow the field order of ZeilenRegeln, so a field added in the middle of that struct
// shifts the meaning of all three lines. The ninth field has a default, and purchase orders alone
// set it.
const ZeilenRegeln kAnbotsZeilen{false, true, 1, true, true, false, true, false};
const ZeilenRegeln kBestellZeilen{true, false, 2, false, false, true, false, false, true};
const ZeilenRegeln kRechnungsZeilen{true, false, 2, false, false, false, false, true};

}  // namespace zk::docprint

namespace PositionsZeilenDetail {

using zk::docprint::DokumentStand;
using zk::docprint::Zk4DruckenCls;

constexpr int kMaxPositionen = 999;
// Sums of doubles rarely come back to exactly 0, so group sums and price parts below this size
// count as 0; discounts have their own limit below.
constexpr double kGruppeNull = 0.00001;
constexpr double kRabattNull = 0.0001;
const QString kFormat = QStringLiteral("#,0.00;;\\ \\");
const QString kGruppenFormat = QStringLiteral("#,0;;\\ \\");

// A print option as the bodies take it: -1 on, 0 off (the long-text and
// calculation blocks print for -1).
qint16 Flag(const Zk4DruckenCls& druck, int n) { return druck.DruckOpt.value(n).toInt() != 0 ? -1 : 0; }
bool An(const Zk4DruckenCls& druck, int n) { return Flag(druck, n) != 0; }

// Money and discount figures pass through here and so follow the print options; quantities and VAT
// group numbers are formatted without them.
QString Betrag(const Zk4DruckenCls& druck, double wert, int laenge = 24, const QString& format = kFormat) {
    return zk::docprint::FormatBetrag(druck.DruckOpt, wert, laenge, format);
}

void Unterstrichen(zk::print::PrintEngine& pp, bool an) {
    pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, an);
}

// Back up by the gap after the last position, for a rule under it.
void UnterLetzterPosition(zk::print::PrintEngine& pp, const DokumentStand& d) {
    // A position ends by moving down zeilenabstand, so going back by that much reaches the end of
    // its text, and 5 more keeps the rule off it. At 1000 with a spacing of 20 the rule comes to
    // 985.
    pp.SetY(pp.GetY(4) - d.zeilenabstand + 5, 4);
}

// A second-currency value of the wage/other layout, ending the line; with
// one currency only the line.
void PreisSpalte(Zk4DruckenCls& druck, double x, double wert) {
    // The caller leaves its line open: both branches end it, so the parts stay one below the other
    // with one currency or two.
    zk::print::PrintEngine& pp = *druck.PP();
    if (druck.Dok.waehrung.WaehrungsModus != 2) {
        pp.NewLine();
        return;
    }
    Unterstrichen(pp, true);
    pp.PrintText(x, Betrag(druck, wert), 2, true);
    Unterstrichen(pp, false);
}

// Lives for one row. The members are references, so a sum changed through d is changed in
// druck.Dok and is still there for the next row; s1 to s4 are the print columns 1 to 4.
struct Kontext {
    Zk4DruckenCls& druck;
    zk::docprint::DruckDokument& dok;
    const zk::docprint::ZeilenRegeln& regeln;
    zk::print::PrintEngine& pp;
    DokumentStand& d;
    double s1, s2, s3, s4;
};

void LangText(Kontext& k, qint16 flag, qint32 start) {
    k.druck.PrintRTFText(flag, start, k.dok.folgeKanal, k.dok.folgeHoechster);
}
void Berechnung(Kontext& k, qint16 art, qint16 flag, qint32 start, double menge) {
    k.druck.PrintBerechnungsText(art, flag, start, k.dok.folgeKanal, k.dok.folgeHoechster, menge);
}

// For kinds without alternative groups the mark is dropped, so their group sums are not put in
// brackets whatever the rows carry.
QString GruppenWp(const Kontext& k) { return k.regeln.wahlpositionen ? k.d.gruppenWp : QString(); }

// Hands over the group's open flag and sums by reference; they come back cleared, so a second call
// right after it can print no sum.
void Wahlpos(Kontext& k) {
    zk::docprint::PrintWahlposPreis(k.druck, k.d.gruppeOffen, k.d.summen.gruppe, k.d.summen.gruppeFW, k.s1,
                                    qint16(k.druck.DruckOpt.value(3).toInt()), k.d.gruppenTitel, k.s4,
                                    GruppenWp(k));
}

void TextZeile(Kontext& k, const GLTyp::PosSatz& p) {
    k.pp.NeedSpace(150);
    // A short text beginning with "[" is left out, but the row's long text still prints. The -1
    // below prints that long text whatever option 2 says, unlike the long texts of headings and
    // positions.
    const bool klammer = p.ArtBez.startsWith(QLatin1Char('['));
    if (!klammer && (k.regeln.leererTextZeile || !zk::QPRTrim(p.ArtBez).isEmpty())) {
        k.pp.SetFont(std::nullopt, 10.0, false);
        k.pp.PrintText(k.s1, p.ArtBez, 1, true);
    }
    LangText(k, -1, p.PtrTx);
    k.pp.MoveDown(k.d.zeilenabstand);
}

void Ueberschrift(Kontext& k, const GLTyp::PosSatz& p) {
    // Closes the previous group first, while gruppenTitel and gruppenWp still describe it; they
    // are overwritten just below.
    Wahlpos(k);
    k.d.summen.zwischen = k.d.summen.zwischenFW = 0;
    const bool nummeriert = !zk::QPTrim(p.ArtNr).isEmpty();
    // A heading without a number opens no group. Positions after it still add to the group sum,
    // but with the group not open the next close prints no sum line and just clears it.
    if (nummeriert) {
        k.d.gruppenTitel = p.ArtBez;
        k.d.gruppenWp = p.Wp;
        k.d.gruppeOffen = true;
    }
    k.pp.SetFont(std::nullopt, 12.0, true, nummeriert);
    // The first heading of the document gets no blank line above it; later ones are set off from
    // the rows before.
    if (k.d.gruppeGedruckt) {
        k.pp.NewLine();
        k.pp.MoveDown(k.d.zeilenabstand);
    }
    k.pp.NeedSpace(300);
    k.pp.PrintText(k.s1, zk::QPRTrim(p.ArtBez), 1, true);
    LangText(k, Flag(k.druck, 2), p.PtrTx);
    k.pp.SetFont(std::nullopt, 10.0, false, false);
    k.pp.MoveDown(k.d.zeilenabstand);
    k.d.gruppeGedruckt = true;
}

// Prints what has gathered since the last heading or subtotal. The group sum is left alone, so the
// group's closing line still covers the positions above this subtotal.
void Zwischensumme(Kontext& k) {
    k.pp.NeedSpace(150);
    k.pp.SetFont(std::nullopt, std::nullopt, true);
    UnterLetzterPosition(k.pp, k.d);
    k.pp.DrawHLine(k.regeln.zwischensummeStil, 0, 0, 0, 4);
    k.pp.MoveDown(3);
    zk::docprint::HalbeZeileVor(k.pp, qint16(k.druck.DruckOpt.value(3).toInt()));
    k.pp.PrintText(k.s1, QStringLiteral("ZWISCHENSUMME"), 1, false);
    k.pp.PrintText(k.s4, Betrag(k.druck, k.d.summen.zwischen, 24, zk::docprint::ProjektFormat()), 2, false);
    // The end sums in the second currency on a document in the project
    // currency: the bracket shows the subtotal converted.
    zk::docprint::DokumentWaehrung w = k.d.waehrung;
    double fw = k.d.summen.zwischenFW;
    if (w.WaehrungsModusDok == 0 && w.EndsummenZweit) {
        // Changed in the copy w alone, so the rows after the subtotal keep the document's own
        // currency mode. A subtotal of 200.00 with a factor of 1.25 shows 250.00 in the bracket.
        w.WaehrungsModus = 2;
        fw = BIBModul01::RundenNachText(k.d.summen.zwischen * w.Kurs, QStringLiteral("2"));
    }
    if (k.d.pa > 0)
        zk::docprint::PrintKlammerBetrag(k.pp, w, k.druck.DruckOpt, fw, k.s4 - 250, false, true);
    else
        zk::docprint::PrintKlammerBetrag(k.pp, w, k.druck.DruckOpt, fw, k.pp.GetPageWidth() - 350);
    k.d.summen.zwischen = k.d.summen.zwischenFW = 0;
    k.pp.SetFont(std::nullopt, std::nullopt, false);
    k.pp.NewLine(2.0);
}

// Looks one row ahead: if a numbered heading or a row kind beginning with "S" follows, the open
// group is closed before the break, so that its sum stands on the same page as its last positions.
void Umbruch(Kontext& k, const QList<GLTyp::PosSatz>& positionen, int anzahl, int n) {
    bool gruppenStart = false;
    // Rows count from 1, so the last valid index is size minus 1 and the last row has no successor
    // to look at.
    if (n < anzahl && n < kMaxPositionen && n + 1 < positionen.size()) {
        const GLTyp::PosSatz& naechste = positionen.at(n + 1);
        const QString typ = zk::QPTrim(naechste.ZTyp);
        gruppenStart = (typ.startsWith(QLatin1Char('*')) && !zk::QPTrim(naechste.ArtNr).isEmpty()) ||
                       typ.startsWith(QLatin1Char('S'));
    }
    if (gruppenStart && std::fabs(k.d.summen.gruppe) > kGruppeNull && k.d.gruppeOffen) {
        Wahlpos(k);
        // Without a title the next heading finds nothing to close; with it, that heading would
        // draw a closing rule at the top of the new page.
        if (k.regeln.titelNachUmbruch) k.d.gruppenTitel.clear();
    }
    k.pp.PageBreak(0);
}

// The amounts of a position in the printed currency, the second and the
// project currency, and its prices in the second currency.
struct Betraege {
    double betrag = 0, rabatt = 0, fw = 0, hw = 0;
    double loFW = 0, soFW = 0, epFW = 0;
    QString text, fwText;
};

// The caller chooses the unit price, while quantity and discount come from the position, so the
// amounts in the different currencies carry the same discount. The discount amount is handed out
// on request; the cost figure is not used.
double Zeilenbetrag(const GLTyp::PosSatz& p, double ep, double* rabatt = nullptr) {
    double betrag = 0, kosten = 0;
    QVariant r = 0.0;
    modZk4_01::RechneZkBetrag(p.Wp, p.Mg, ep, p.Rab, 0.0, betrag, kosten, r);
    if (rabatt) *rabatt = r.toDouble();
    return betrag;
}

// Converts the unit price (its wage and other parts with `pa` above 0) by
// the document's factor to two decimals.
void Umrechnen(double kurs, qint16 pa, double& lo, double& so, double& ep) {
    double a3 = 0, a4 = 0, summe = 0, ergebnis = 0;
    if (pa > 0) {
        BIBModul01::AnteileVerrechnen(QStringLiteral("*"), kurs, QStringLiteral("2"), 1, lo, so, a3, a4,
                                      summe, ergebnis);
        // The unit price becomes the sum of the converted parts instead of being converted by
        // itself, so price and parts agree.
        ep = summe;
    } else {
        // Without parts the unit price takes the place of the first part and is converted there;
        // the second is a filler, and lo and so stay as they were.
        double leer = 0;
        BIBModul01::AnteileVerrechnen(QStringLiteral("*"), kurs, QStringLiteral("2"), 1, ep, leer, a3, a4,
                                      summe, ergebnis);
    }
}

// Steps before the line: the currency, the amounts and sums. The amounts
// are the position's own, with its discount, whatever the print options.
Betraege Vorbereiten(Kontext& k, GLTyp::PosSatz& p) {
    // In mode 1 the conversion overwrites the prices of p, which is the row in the caller's list.
    // A row must therefore pass through here once per loaded list, or its prices are multiplied by
    // the factor again.
    DokumentStand& d = k.d;
    const qint16 modus = d.waehrung.WaehrungsModus;
    Betraege b;
    b.hw = Zeilenbetrag(p, p.EP);  // before any conversion
    if (modus == 1) Umrechnen(d.waehrung.Kurs, d.pa, p.Lo, p.So, p.EP);
    if (modus == 2) {
        b.loFW = p.Lo;
        b.soFW = p.So;
        b.epFW = p.EP;
        Umrechnen(d.waehrung.Kurs, d.pa, b.loFW, b.soFW, b.epFW);
    }
    b.betrag = Zeilenbetrag(p, p.EP, &b.rabatt);
    if (modus != 1) b.hw = b.betrag;
    // Positions of an alternative group count in the subtotal and the group sum but not in the
    // document total. Two positions of 100 and 50 give a group line of 150 and leave gesamt as it
    // was.
    const bool wahlGruppe = k.regeln.wahlpositionen && d.gruppenWp == QStringLiteral("W");
    if (modus == 2) {
        b.fw = Zeilenbetrag(p, b.epFW);
        b.fwText = Betrag(k.druck, b.fw);
        if (!wahlGruppe) d.summen.gesamtFW += b.fw;
        d.summen.zwischenFW += b.fw;
        d.summen.gruppeFW += b.fw;
    }
    // An alternative position prints this mark in place of its amount and adds nothing to the
    // total, subtotal, group and discount sums below.
    if (k.regeln.wahlpositionen && p.Wp == QStringLiteral("W")) {
        b.text = QStringLiteral("(Wahlpos.)");
    } else {
        b.text = Betrag(k.druck, b.betrag, 24, zk::docprint::ProjektFormat());
        if (!wahlGruppe) {
            d.summen.gesamt += b.betrag;
            d.summen.gesamtHW += b.hw;
        }
        d.summen.zwischen += b.betrag;
        d.summen.gruppe += b.betrag;
        if (An(k.druck, 16)) d.summen.posRabatt += b.rabatt;  // the recap notes shown discounts
    }
    // A VAT group outside the table enters no base. The check uses the size of ust alone, so ustHW
    // must have at least as many entries.
    if (k.regeln.ustGruppen && p.UstGr >= 0 && p.UstGr < qint16(d.ust.size())) {
        d.ust[std::size_t(p.UstGr)].basis += b.betrag;
        d.ustHW[std::size_t(p.UstGr)].basis += b.hw;
    }
    return b;
}

// With discounts not shown (option 16 off) the prices shown are those after
// the discount and the line shows none; the amounts stay as computed.
void RabattInPreisZeigen(Kontext& k, GLTyp::PosSatz& p, Betraege& b) {
    // Must run after Vorbereiten, which needs the discount. With a price of 100, a discount of 10
    // and a quantity of 2, the line shows a price of 90 and the amount stays 180; the discount set
    // to 0 keeps the layouts from printing a percentage.
    if (An(k.druck, 16)) return;
    zk::docprint::ApplyPosRabatt(k.d.pa, p.Rab, p.Lo, p.So, p.EP);
    zk::docprint::ApplyPosRabatt(k.d.pa, p.Rab, b.loFW, b.soFW, b.epFW);
    p.Rab = 0;
}

void UstGruppeDrucken(Kontext& k, const GLTyp::PosSatz& p) {
    k.pp.SetFont(std::nullopt, 7.0, std::nullopt, std::nullopt, true);
    k.pp.PrintText(k.s4, InputMaskRules::FormatZahl(p.UstGr, kGruppenFormat), 2, false);
    k.pp.SetFont(std::nullopt, 10.0, std::nullopt, std::nullopt, false);
}

void Rabatt(Kontext& k, const GLTyp::PosSatz& p, double x, double prozentX) {
    // Stored as a positive figure and shown as a deduction: a discount of 10 prints as -10.
    k.pp.PrintText(x, Betrag(k.druck, -p.Rab, 8), 2, false);
    k.pp.PrintText(prozentX, QStringLiteral("%"), 1, false);
}

// Wage and other parts, each on a line of its own, then the price line. The
// parts shown share the price shown as the position's parts share theirs, so
// they add up to it even where a stored price holds a discount its parts do not.
void LohnSonstiges(Kontext& k, const GLTyp::PosSatz& p, const Betraege& b) {
    const modZk4_01::PreisAnteile anteile = modZk4_01::AnteileZumPreis(p.Lo, p.So, p.EP);
    const modZk4_01::PreisAnteile anteileFW = modZk4_01::AnteileZumPreis(b.loFW, b.soFW, b.epFW);
    const DokumentStand& d = k.d;
    const bool beide = d.waehrung.WaehrungsModus == 2;
    const QString& preisFormat = zk::currentProject().gFmtBetragLeer;
    const qint16 preise = qint16(k.druck.DruckOpt.value(3).toInt());
    const double c1 = k.s1 - d.preisVersatz, c2 = k.s2 - d.preisVersatz;
    k.pp.NewLine();
    LangText(k, Flag(k.druck, 2), p.PtrTx);
    Berechnung(k, 1, Flag(k.druck, 4), p.PtrMg, p.Mg);
    Berechnung(k, 2, Flag(k.druck, 24), p.PtrEp, 0);
    zk::docprint::HalbeZeileVor(k.pp, preise);
    // Asks for three lines at once, for wage, other and price, so that a page break does not part
    // them. The sample text has an accent above and a descender below and so gives the full line
    // height.
    k.pp.NeedSpace(std::round((k.pp.TextHeight(QStringLiteral("Äg")) + d.zeilenabstand) * 3));
    const struct {
        const char* text;
        double wert, fw;
    } teile[] = {{"Lohn", anteile.lohn, anteileFW.lohn}, {"Sonstiges", anteile.sonst, anteileFW.sonst}};
    bool geteilt = false;
    for (const auto& t : teile) {
        if (k.regeln.leereAnteileAuslassen && std::fabs(t.wert) < kGruppeNull) continue;
        geteilt = true;
        k.pp.PrintText(c2 - 400, QString::fromUtf8(t.text), 1, false);
        k.pp.PrintText(c2, Betrag(k.druck, t.wert, 24, preisFormat), 2, false);
        PreisSpalte(k.druck, c2 + 200, t.fw);
        zk::docprint::HalbeZeileVor(k.pp, preise);
    }
    // The rule adds up the parts above it, so it is left out when both were skipped as 0. It
    // reaches under the second price column when that is printed.
    if (geteilt) {
        k.pp.DrawHLine(2, 0, c2 - 400, beide ? c2 + 200 : c2, 4);
        zk::docprint::HalbeZeileVor(k.pp, preise);
    }
    // Quantity and unit move left where a long unit would run into "Preis".
    const QString einheit = zk::QPRTrim(p.EH);
    // With c1 at 600, c2 at 1500, a unit 150 wide and a blank of 10, the quantity ends at 930
    // instead of 950; the unit then runs from 940 to 1090, one blank before "Preis" at 1100.
    const double mengeX =
        std::min(c1 + 350, c2 - 400 - 10 - k.pp.TextWidth(einheit) - k.pp.TextWidth(QStringLiteral(" ")));
    k.pp.PrintText(mengeX, InputMaskRules::FormatZahl(p.Mg, zk::docprint::ProjektFormat()), 2, false);
    k.pp.PrintText(mengeX + 10, einheit, 1, false);
    k.pp.PrintText(c2 - 400, QStringLiteral("Preis"), 1, false);
    k.pp.PrintText(c2, Betrag(k.druck, p.EP, 24, preisFormat), 2, false);
    // PreisSpalte ends the line, so the height is kept and set again: discount and amounts belong
    // on the line of the price.
    const double y = k.pp.GetY(4);
    PreisSpalte(k.druck, c2 + 200, b.epFW);
    k.pp.SetY(y, 4);
    if (std::fabs(p.Rab) > kRabattNull) {
        // With two currencies the second amount ends at s4 - 250, so the discount moves further
        // left to make room for it.
        const double dx = beide ? 500 : 300;
        Rabatt(k, p, k.s4 - dx - 5, k.s4 - dx);
    }
    if (beide) {
        Unterstrichen(k.pp, true);
        k.pp.PrintText(k.s4 - 250, b.fwText, 2, false);
        Unterstrichen(k.pp, false);
    }
    k.pp.PrintText(k.s4, b.text, 2, true);
    k.pp.MoveDown(d.zeilenabstand);
}

// The unit price alone: quantity, unit, price and amount on one line.
void NurEinheitspreis(Kontext& k, const GLTyp::PosSatz& p, const Betraege& b, double hoehe) {
    const DokumentStand& d = k.d;
    const bool beide = d.waehrung.WaehrungsModus == 2;
    bool zeile = false;
    // A short text this wide would reach the quantity column, so the figures go to a new line;
    // zeile keeps the text blocks below from adding a second one.
    if (k.pp.TextWidth(zk::QPRTrim(p.ArtBez)) > 700) {
        k.pp.NewLine();
        zeile = true;
    }
    // References of 1 or less count as having no text, so an option that is on does not by itself
    // push the figures to a new line.
    if ((An(k.druck, 2) && p.PtrTx > 1) || (An(k.druck, 4) && p.PtrMg > 1) ||
        (An(k.druck, 24) && p.PtrEp > 1)) {
        if (!zeile) k.pp.NewLine();
        LangText(k, Flag(k.druck, 2), p.PtrTx);
        Berechnung(k, 1, Flag(k.druck, 4), p.PtrMg, p.Mg);
        Berechnung(k, 2, Flag(k.druck, 24), p.PtrEp, 0);
    }
    if (k.regeln.platzVorMenge) k.pp.NeedSpace(std::round(hoehe / 2));
    k.pp.PrintText(k.s2, InputMaskRules::FormatZahl(p.Mg, zk::docprint::ProjektFormat()), 2, false);
    k.pp.PrintText(k.s2 + 10, p.EH, 1, false);
    k.pp.PrintText(k.s3, Betrag(k.druck, p.EP, 24, zk::currentProject().gFmtBetragLeer), 2, false);
    const bool rabatt = std::fabs(p.Rab) > kRabattNull;
    if (beide) {
        const double y = k.pp.GetY(4);
        k.pp.NewLine();
        Unterstrichen(k.pp, true);
        k.pp.PrintText(k.s3, Betrag(k.druck, b.epFW), 2, false);
        Unterstrichen(k.pp, false);
        // Without a discount the amount goes back up beside the first price, and its
        // second-currency figure then falls beside the second price. With one, the print stays
        // down and the amount stands on the discount's line.
        if (!rabatt) k.pp.SetY(y, 4);
    }
    if (rabatt) {
        k.pp.NewLine();
        Rabatt(k, p, k.s3, k.s3 + 10);
    }
    const bool gruppen = k.regeln.ustGruppen && d.ustBenutzt;
    // The amount moves 40 units left because the VAT group number is right-aligned at s4; the line
    // is then ended after that number instead of after the amount.
    const double betragX = gruppen ? k.s4 - 40 : k.s4;
    k.pp.PrintText(betragX, b.text, 2, !gruppen);
    if (gruppen) {
        UstGruppeDrucken(k, p);
        k.pp.NewLine();
    }
    if (beide) {
        Unterstrichen(k.pp, true);
        k.pp.PrintText(betragX, b.fwText, 2, true);
        Unterstrichen(k.pp, false);
    }
    k.pp.MoveDown(d.zeilenabstand);
}

void Position(Kontext& k, GLTyp::PosSatz& p, const zk::docprint::NachPosition& nach) {
    const DokumentStand& d = k.d;
    // Leaves before any sum is touched and before the callback, so a skipped position is missing
    // from both.
    if (k.regeln.mengeNullAuslassen && k.druck.DruckOpt.value(28).toInt() != 0 && p.Mg == 0) return;
    Betraege b = Vorbereiten(k, p);
    // The e-invoice takes the position as computed: its prices in the printed
    // currency with its discount.
    const GLTyp::PosSatz gerechnet = p;
    RabattInPreisZeigen(k, p, b);
    const double hoehe = d.pa > 0 || d.waehrung.WaehrungsModus == 2 ? 200 : 100;
    k.pp.NeedSpace(hoehe);
    k.pp.SetFont(std::nullopt, 10.0, k.regeln.immerFett || An(k.druck, 2));
    // The article number is padded or cut to 15 characters.
    if (An(k.druck, 1))
        k.pp.PrintText(0, zk::QPTrim(p.ZTyp) + p.ArtNr.leftJustified(15, QLatin1Char(' '), true), 1, false);
    k.pp.PrintText(k.s1, p.ArtBez, 1, false);
    // In the wage layout the amount comes several lines lower, so the VAT group stands beside the
    // short text; the unit-price layout prints it after the amount.
    if (k.regeln.ustGruppen && d.pa > 0 && d.ustBenutzt) UstGruppeDrucken(k, p);
    k.pp.SetFont(std::nullopt, 10.0, false);
    if (d.pa > 0)
        LohnSonstiges(k, p, b);
    else
        NurEinheitspreis(k, p, b, hoehe);
    if (nach) nach(gerechnet, b.betrag);
}

}  // namespace PositionsZeilenDetail

namespace zk::docprint {

void ZeileDrucken(Zk4DruckenCls& druck, DruckDokument& dokument, QList<GLTyp::PosSatz>& positionen,
                  int anzahl, int n, const ZeilenRegeln& regeln, const NachPosition& nachPosition) {
    namespace D = PositionsZeilenDetail;
    // Row 0 is not printable. The upper bound is the list's size, while anzahl is used just for
    // the look ahead at a page break.
    if (n < 1 || n >= positionen.size() || !druck.PP()) return;
    GLTyp::PosSatz& p = positionen[n];
    D::Kontext k{druck,           dokument,         regeln,           *druck.PP(),
                 druck.Dok,       druck.Spalten[1], druck.Spalten[2], druck.Spalten[3],
                 druck.Spalten[4]};
    // Filled before the test for the gap mark, since LueckeGefunden takes no arguments and the row
    // has to be on record by then.
    druck.Luecke.artikelNr = p.ArtNr;
    druck.Luecke.bezeichnung = p.ArtBez;
    druck.Luecke.zeile = n;
    if (p.ArtBez.contains(QStringLiteral("<$>"))) druck.LueckeGefunden();
    const QString typ = zk::QPTrim(p.ZTyp);
    if (typ == QStringLiteral("T"))
        D::TextZeile(k, p);
    else if (typ == QStringLiteral("*"))
        D::Ueberschrift(k, p);
    else if (typ == QStringLiteral("SZ"))
        D::Zwischensumme(k);
    else if (typ == QStringLiteral("U"))
        D::Umbruch(k, positionen, anzahl, n);
    else if (typ != QStringLiteral("SG"))
        D::Position(k, p, nachPosition);
}

void PrintWahlposPreis(Zk4DruckenCls& druck, bool& offen, double& summe, double& summeFW, double x1,
                       qint16 preise, const QString& titel, double x4, const QString& wp) {
    namespace D = PositionsZeilenDetail;
    zk::print::PrintEngine& pp = *druck.PP();
    DokumentStand& d = druck.Dok;
    // The absolute value lets a negative group sum print as well. Positions of 50 and -50 cancel
    // out, and the group then gets the closing rule without a sum line.
    if (std::fabs(summe) > D::kGruppeNull && offen) {
        pp.NeedSpace(200);
        D::UnterLetzterPosition(pp, d);
        pp.DrawHLine(2, 0, 0, 0, 4);
        pp.MoveDown(3);
        HalbeZeileVor(pp, preise);
        pp.PrintText(x1, titel, 1, false);
        const QString text = D::Betrag(druck, summe, 24, ProjektFormat());
        if (wp == QStringLiteral("W"))
            pp.PrintText(x4 - 1, QStringLiteral("(") + text + QStringLiteral(")"), 2, false);
        else
            pp.PrintText(x4, text, 2, false);
        if (d.waehrung.WaehrungsModus != 2)
            pp.NewLine();
        else
            PrintKlammerBetrag(pp, d.waehrung, druck.DruckOpt, summeFW,
                               d.pa > 0 ? x4 - 250 : pp.GetPageWidth() - 350, false, true);
        pp.MoveDown(3);
        pp.DrawHLine(4, 0, x1, 0, 4);
        pp.NewLine();
        // Recorded before the sums are cleared below, because summe and summeFW can be the
        // document's own fields.
        d.gruppenliste.push_back({titel, summe, summeFW, wp});
    } else if (!zk::QPTrim(titel).isEmpty()) {
        D::UnterLetzterPosition(pp, d);
        pp.DrawHLine(2, 0, 0, 0, 4);
        pp.MoveDown(3);
    }
    // Cleared on every path, even when nothing was printed, so the next group starts from 0.
    summe = summeFW = 0;
    offen = false;
}

}  // namespace zk::docprint
