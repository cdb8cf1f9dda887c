// The legends of the open-items list and of the quote and invoice list
// printouts: the column heads in the legend area of every page.
#include "base/core/PrintSettings.h"
#include "docprint/core/PPLegendenCls.h"
#include "printengine/core/PrintEngine.h"

namespace PPLegendenListenDetail {

// The legend area's first line; the font of list legends.
void Anfang(zk::print::PrintEngine& pp) {
    pp.SetY(0, 2);
    // Sets font, size 9 and bold together; a legend that needs smaller type passes just a new size
    // afterwards and keeps the font and the bold set here. Call this first, or the later size is
    // overwritten with 9.
    pp.SetFont(zk::printSettings().glPPFont, 9, true);
}

}  // namespace PPLegendenListenDetail

// Two rows of heads: the customer's number and name, then the invoice columns. A row ends where
// the last argument of PrintText is true, so "Name" closes the first row and "RE-Nummer" starts
// below it at the same 250.
void PPLegendenCls::Leg_OPListe(zk::print::PrintEngine& pp, int) {
    PPLegendenListenDetail::Anfang(pp);
    pp.SetFont(std::nullopt, 8);  // "Kunden-Nummer" ends before "Name" at 250
    pp.PrintText(0, QStringLiteral("Kunden-Nummer"));
    pp.PrintText(250, QStringLiteral("Name"), 1, true);
    pp.PrintText(250, QStringLiteral("RE-Nummer"));
    pp.PrintText(450, QStringLiteral("RE-Titel"));
    pp.PrintText(1050, QStringLiteral("RE-Datum"));
    pp.PrintText(1300, QStringLiteral("Planzahldatum"));
    // With alignment 2 the position is the right edge of the text, so the head ends flush with the
    // page width whatever that is.
    pp.PrintText(pp.GetPageWidth(), QStringLiteral("Betrag"), 2, true);
}

// Two rows at the size 9 set by Anfang. The first ends with "Betrag", the second with "Status",
// both flush right; the columns at 250, 1250 and 2050 carry a head in either row, so moving one of
// them means changing both.
void PPLegendenCls::Leg_Zk4AnLi01(zk::print::PrintEngine& pp, int) {
    PPLegendenListenDetail::Anfang(pp);
    const double r = pp.GetPageWidth();
    pp.PrintText(0, QStringLiteral("Anbotnummer"));
    pp.PrintText(250, QStringLiteral("Anbottitel"));
    pp.PrintText(1250, QStringLiteral("Bauvorhaben"));
    pp.PrintText(1850, QStringLiteral("Zeichen"));
    pp.PrintText(2050, QStringLiteral("Datum"));
    pp.PrintText(r, QStringLiteral("Betrag"), 2, true);
    pp.PrintText(250, QStringLiteral("Kundennummer"));
    pp.PrintText(500, QStringLiteral("Kundenname"));
    pp.PrintText(1250, QStringLiteral("Plz / Ort"));
    pp.PrintText(2050, QStringLiteral("E-Datum"));
    pp.PrintText(r, QStringLiteral("Status"), 2, true);
}

// Seven rows, which is why the order of the calls matters: each call that ends a row moves the
// next heads down. The left column stays at 200, the middle one at 1200, and the right one is
// aligned to the page width until the fourth row, which has no right head.
void PPLegendenCls::Leg_Zk4AnLi02(zk::print::PrintEngine& pp, int) {
    PPLegendenListenDetail::Anfang(pp);
    pp.SetFont(std::nullopt, 7);
    const double r = pp.GetPageWidth();
    pp.PrintText(0, QStringLiteral("Anbotnummer"));
    pp.PrintText(200, QStringLiteral("Name 1"));
    pp.PrintText(1200, QStringLiteral("Bauvorhaben"));
    pp.PrintText(r, QStringLiteral("Status"), 2, true);
    pp.PrintText(200, QStringLiteral("Name 2"));
    pp.PrintText(1200, QStringLiteral("Datum"));
    pp.PrintText(r, QStringLiteral("Betrag"), 2, true);
    pp.PrintText(200, QStringLiteral("Ansprechperson"));
    pp.PrintText(1200, QStringLiteral("E-Datum"));
    pp.PrintText(r, QStringLiteral("Zeichen"), 2, true);
    pp.PrintText(200, QStringLiteral("Straße"));
    pp.PrintText(1200, QStringLiteral("Kundennummer"), 1, true);
    pp.PrintText(200, QStringLiteral("Plz"));
    // Shares the row of "Plz", which leaves 150 units for that head.
    pp.PrintText(350, QStringLiteral("Ort"), 1, true);
    pp.PrintText(200, QStringLiteral("Telefon, Fax, Email"), 1, true);
    pp.PrintText(200, QStringLiteral("Kontakte und Notizen"), 1, true);
}

// Two rows, the first ended by "Offener Betrag" and the second by "M". The date heads start 180
// units apart (1300, 1480, 1660).
void PPLegendenCls::Leg_Zk4ReLi01(zk::print::PrintEngine& pp, int) {
    PPLegendenListenDetail::Anfang(pp);
    pp.SetFont(std::nullopt, 7);  // the date and amount heads stand close: each fits its column
    const double r = pp.GetPageWidth();
    pp.PrintText(0, QStringLiteral("Rechn. Nr."));
    pp.PrintText(250, QStringLiteral("Rechn. Titel"));
    pp.PrintText(1300, QStringLiteral("Datum"));
    pp.PrintText(1480, QStringLiteral("Planzahldat."));
    pp.PrintText(1660, QStringLiteral("Istzahldat."));
    pp.PrintText(2090, QStringLiteral("Betrag"), 2);
    // Right-aligned like "Betrag" at 2090, so this head has the 230 units between 2090 and 2320 to
    // itself; a larger font or a longer word would run into its neighbour.
    pp.PrintText(2320, QStringLiteral("Zahlungsbetrag"), 2);
    pp.PrintText(r, QStringLiteral("Offener Betrag"), 2, true);
    pp.PrintText(250, QStringLiteral("Kundennummer"));
    pp.PrintText(500, QStringLiteral("Kundenname"));
    pp.PrintText(1000, QStringLiteral("Plz + Ort"));
    pp.PrintText(1800, QStringLiteral("Bauvorhaben"));
    pp.PrintText(r, QStringLiteral("M"), 2, true);
}

// A single row, ended by the last call alone, so there is room to stay at the size 9 of Anfang.
void PPLegendenCls::Leg_Zk4ReLi02(zk::print::PrintEngine& pp, int) {
    PPLegendenListenDetail::Anfang(pp);
    pp.PrintText(0, QStringLiteral("Rechn. Nr."));
    pp.PrintText(250, QStringLiteral("Rechn. Titel"));
    pp.PrintText(650, QStringLiteral("Kundennummer"));
    pp.PrintText(900, QStringLiteral("Kundenname"));
    pp.PrintText(1400, QStringLiteral("Plz + Ort"));
    pp.PrintText(1900, QStringLiteral("Datum"));
    pp.PrintText(2320, QStringLiteral("Nettobetrag"), 2);
    pp.PrintText(pp.GetPageWidth(), QStringLiteral("Bruttobetrag"), 2, true);
}

// Compares the whole name, case included, and returns nullptr for an unknown or empty one, which
// the page end takes as "no own list legend". A new list legend needs a line here besides its
// function, or it is not found by name.
void (*PPLegendenCls::EigeneLegende(const QString& legende))(zk::print::PrintEngine&, int) {
    if (legende == QLatin1String("Leg_OPListe")) return &PPLegendenCls::Leg_OPListe;
    if (legende == QLatin1String("Leg_Zk4AnLi01")) return &PPLegendenCls::Leg_Zk4AnLi01;
    if (legende == QLatin1String("Leg_Zk4AnLi02")) return &PPLegendenCls::Leg_Zk4AnLi02;
    if (legende == QLatin1String("Leg_Zk4ReLi01")) return &PPLegendenCls::Leg_Zk4ReLi01;
    if (legende == QLatin1String("Leg_Zk4ReLi02")) return &PPLegendenCls::Leg_Zk4ReLi02;
    return nullptr;
}
