/*
 * Prints one address per page by running a chain of block functions over the record currently
 * loaded in adr. StammBlattDrucken finds the record, loads it and then calls the blocks in a fixed
 * order, the optional ones according to DruckOptionen. The blocks share the engine's state: the
 * print position, the font and the indents carry over from one to the next, so a block that
 * changes the indents sets them back. The criteria and the payment term line are also open to
 * other printouts.
 */
#include "addressprint/core/Adressblatt.h"

#include <array>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace zk::adressdruck {

namespace {

// Horizontal positions of the sheet. Labels are right-aligned and end at kLabel, values start at
// kWert, which leaves a gap of 50 between them.
constexpr double kLabel = 250, kWert = 300, kBranchenName = 450, kAbteilung = 800, kGeburt = 1100,
                 kZweite = 1000, kWaName = 510, kWaPlz = 1220, kWaOrt = 1350;

QString Rt(const QString& s) { return s.trimmed(); }

// Label and value share one line: the label is printed without a line end, the value closes the
// line.
void Zeile(print::PrintEngine& pp, const QString& label, const QString& wert) {
    pp.PrintText(kLabel, label + QLatin1Char(':'), 2, false);
    pp.PrintText(kWert, wert, 1, true);
}

void Stammdaten(print::PrintEngine& pp, ADRV3Cls& adr, const QString& font) {
    pp.SetFont(std::nullopt, std::nullopt, true);
    pp.PrintText(kLabel, Txt(3480) + QLatin1Char(':'), 2, false);
    pp.PrintText(kWert, Rt(adr.Nr()), 1, true);
    pp.SetFont(std::nullopt, std::nullopt, false);
    Zeile(pp, Txt(7065), Rt(adr.KdNr()));
    Zeile(pp, Txt(7605), Rt(adr.UIDNr()));
    Zeile(pp, Txt(6435), Rt(adr.Anr()));
    Zeile(pp, Txt(200), Rt(adr.Nam1()));
    // The second and third name are passed on even when blank and carry no label of their own;
    // they continue the name above.
    pp.PrintText(kWert, Rt(adr.Nam2()), 1, true);
    pp.PrintText(kWert, Rt(adr.Nam3()), 1, true);
    pp.MoveDown(10);
    Zeile(pp, Txt(2105), Rt(adr.Str()));
    Zeile(pp, Txt(2110), Rt(adr.pf()));
    const QString land = Rt(adr.LndKen());
    // With a country code the place reads like "D-80331 München" and the country name follows in
    // capitals on its own line; without one both the prefix and that line are left out.
    if (!land.isEmpty()) {
        Zeile(pp, Txt(2115), land + QLatin1Char('-') + Rt(adr.PLZ()) + QLatin1Char(' ') + Rt(adr.Ort()));
        QString anderer;
        pp.PrintText(kWert, adr.GetLänderCodeName(2, land, anderer).toUpper(), 1, true);
    } else {
        Zeile(pp, Txt(2115), Rt(adr.PLZ()) + QLatin1Char(' ') + Rt(adr.Ort()));
    }
    pp.MoveDown(10);
    Zeile(pp, Txt(2120), Rt(adr.Tel1()));
    pp.PrintText(kWert, Rt(adr.Tel2()), 1, true);
    Zeile(pp, Txt(2125), Rt(adr.Fax()));
    Zeile(pp, Txt(6440), Rt(adr.Email()));
    Zeile(pp, Txt(85004), Rt(adr.www()));
    if (!Rt(adr.DeBiKtn()).isEmpty()) Zeile(pp, QStringLiteral("Debitorenr."), Rt(adr.DeBiKtn()));
    // The small size stays in force after this function, so the optional blocks are printed in it
    // too; StammBlattDrucken goes back to 10 points after the sheet.
    pp.SetFont(font, 8);
    const double summe = adr.s1t() + adr.s1p() + adr.s2t() + adr.s2p() + adr.s3t() + adr.s3p();
    // The sum merely tells whether there is a term to print. With 30 days in the first term and 0
    // elsewhere it is 30, so the heading appears and the first call prints its line, while the
    // other two return at once.
    if (summe != 0) {
        pp.PrintText(kLabel, QStringLiteral("Zahlungsbed.:"), 2, false);
        // Printed without a line end, so that the first term printed continues on this line.
        pp.PrintText(kWert, QStringLiteral("Innerhalb"), 1, false);
        ZahlungsBedZeile(pp, adr.s1t(), adr.s1p(), kWert);
        ZahlungsBedZeile(pp, adr.s2t(), adr.s2p(), kWert);
        ZahlungsBedZeile(pp, adr.s3t(), adr.s3p(), kWert);
    }
}

void Anmerkungen(print::PrintEngine& pp, ADRV3Cls& adr) {
    pp.MoveDown(10);
    pp.PrintText(kLabel, Txt(1200) + QLatin1Char(':'), 2, false);
    // The note can run over several lines; the indents keep the wrapped ones in the value column.
    pp.IndentLeft(kWert);
    pp.IndentRight(400);
    pp.PrintText(kWert, adr.AnmTxt(), 1, true);
    // The indents would otherwise also narrow the blocks that follow.
    pp.IndentLeft(0);
    pp.IndentRight(0);
    pp.MoveDown(10);
}

void Branchen(print::PrintEngine& pp, ADRV3Cls& adr) {
    // One more than the number of slots, because the entries count from 1 and row 0 is not
    // printed.
    QList<zk::adr::AdrBranche> bra(ADRV3Cls::kBranchenSlots + 1);
    qint16 anzahl = 0;
    adr.GetAdrBra(bra, anzahl);
    if (anzahl <= 0) return;
    pp.MoveDown(10);
    pp.PrintText(kLabel, Txt(6450) + QLatin1Char(':'), 2, false);
    // Bounded by the count and by the list size, so a count larger than the list cannot index past
    // its end.
    for (int j = 1; j <= anzahl && j < bra.size(); ++j) {
        pp.PrintText(kWert, Rt(bra.at(j).nr), 1, false);
        pp.PrintText(kBranchenName, Rt(bra.at(j).name), 1, true);
    }
}

void Ansprechpersonen(print::PrintEngine& pp, ADRV3Cls& adr) {
    qint16 anz = 0;
    adr.GetAnspPers(anz);
    if (anz <= 0) return;
    pp.MoveDown(10);
    pp.PrintText(kLabel, Txt(2129) + QLatin1Char(':'), 2, false);
    for (int i = 1; i <= anz; ++i) {
        const QString name =
            (pp.FitText(Rt(adr.apAnr(i)), 290) + QLatin1Char(' ') + pp.FitText(Rt(adr.apNam1(i)), 580) +
             QLatin1Char(' ') + pp.FitText(Rt(adr.apNam2(i)), 580))
                .simplified();
        pp.PrintText(kWert, name, 1, false);
        pp.PrintText(pp.GetPageWidth(), Rt(adr.apSex(i)), 2, true);
        // Prints two values side by side and drops the line only when both are blank. A single
        // value keeps its own column: without a first phone number the second still stands at
        // kZweite.
        const auto paar = [&](const QString& a, double xa, const QString& b, double xb) {
            if (a.isEmpty() && b.isEmpty()) return;
            pp.PrintText(xa, a, 1, false);
            pp.PrintText(xb, b, 1, true);
        };
        const QString fkt = Rt(adr.apFkt(i)), abt = Rt(adr.apAbt(i)), geb = Rt(adr.apGDat(i));
        // Function, department and birth date share a line, which is left out when the three are
        // blank.
        if (!fkt.isEmpty() || !abt.isEmpty() || !geb.isEmpty()) {
            pp.PrintText(kWert, fkt, 1, false);
            pp.PrintText(kAbteilung, abt, 1, false);
            pp.PrintText(kGeburt, geb, 1, true);
        }
        paar(Rt(adr.apTel1(i)), kWert, Rt(adr.apTel2(i)), kZweite);
        if (!Rt(adr.ApEmail(i)).isEmpty()) pp.PrintText(kWert, Rt(adr.ApEmail(i)), 1, true);
        if (!Rt(adr.apFax(i)).isEmpty()) pp.PrintText(kWert, Rt(adr.apFax(i)), 1, true);
        paar(Rt(adr.apHob(i)), kWert, Rt(adr.apKenn(i)), kZweite);
        pp.MoveDown(15);
    }
}

void WeitereAdressen(print::PrintEngine& pp, ADRV3Cls& adr) {
    QList<zk::adr::WeitereAdresse> wa(ADRV3Cls::pAnzWAdr() + 1);
    adr.GetwAdr(wa);
    // The first slot decides about the whole block: when it is blank, not even the heading is
    // printed.
    if (wa.size() < 2 || Rt(wa.at(1).match).isEmpty()) return;
    pp.MoveDown(10);
    pp.PrintText(kLabel, Txt(6455) + QLatin1Char(':'), 2, false);
    for (int i = 1; i <= kWeitereAdressenGedruckt && i < wa.size(); ++i) {
        QString match = Rt(wa.at(i).match);
        // Blank slots further on are passed over, and the loop goes on behind them.
        if (match.isEmpty()) continue;
        // Cleared before each call: an address that is gone leaves the table as it was.
        std::array<QString, 4> werte{};
        adr.wAdrBez(match, werte);
        // Takes the code from the list again and not from match, so the paper shows the stored
        // code whatever the call above does with its variable.
        pp.PrintText(kWert, pp.FitText(Rt(wa.at(i).match), 250), 1, false);
        pp.PrintText(kWaName, pp.FitText(Rt(werte[1]), 700), 1, false);
        pp.PrintText(kWaPlz, pp.FitText(Rt(werte[2]), 150), 1, false);
        pp.PrintText(kWaOrt, pp.FitText(Rt(werte[3]), 400), 1, true);
    }
}

}  // namespace

void AuswahlkriterienDrucken(print::PrintEngine& pp, const ADRV3Cls& adr, const AuswahlKriterien& k,
                             bool drucken) {
    if (!drucken) return;
    // Cuts trailing blanks only; leading ones are part of what was entered and stay visible.
    const auto rt = [](const QString& s) {
        QString t = s;
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        return t;
    };
    const QString bis = QLatin1Char(' ') + Txt(2615) + QLatin1Char(' ');
    const QString sep = QStringLiteral(" : ");
    pp.SetFont(std::nullopt, std::nullopt, true);
    pp.PrintText(0, Txt(5015) + QLatin1Char(':'), 1, true);
    pp.SetFont(std::nullopt, std::nullopt, false);
    // The text is an argument and thus composed before the condition is tested, so GetBrBez below
    // is called even when no branch was chosen.
    const auto zeile = [&](bool bedingung, const QString& text) {
        if (bedingung) pp.PrintText(0, text, 1, true);
    };
    // One filled bound is enough for the line; the open side is then left blank after the
    // separator.
    zeile(!rt(k.matchVon).isEmpty() || !rt(k.matchBis).isEmpty(),
          Txt(6475) + sep + rt(k.matchVon) + bis + rt(k.matchBis));
    zeile(!rt(k.name).isEmpty(), Txt(200) + sep + rt(k.name));
    zeile(!rt(k.anspName).isEmpty(), Txt(3485) + sep + rt(k.anspName));
    zeile(!rt(k.plzVon).isEmpty() || !rt(k.plzBis).isEmpty(),
          Txt(6480) + sep + rt(k.plzVon) + bis + rt(k.plzBis));
    zeile(!rt(k.ort).isEmpty(), Txt(175) + sep + rt(k.ort));
    zeile(!rt(k.telefon).isEmpty(), Txt(2120) + sep + rt(k.telefon));
    zeile(!rt(k.branchen).isEmpty(),
          Txt(3495) + sep + rt(k.branchen) + QStringLiteral("   ") + adr.GetBrBez(rt(k.branchen)));
    // Applies whenever the criteria are on, even if just the heading was printed.
    pp.NewLine(2.0);
}

void ZahlungsBedZeile(print::PrintEngine& pp, qint16 tage, double prozent, double x) {
    // 14 days with 2 percent add up to 16 and are printed, and so are 30 days with 0 percent. At x
    // = 300 the days end at 470, the word starts at 485 and the percentage ends at 670.
    if (tage + prozent == 0) return;
    pp.PrintText(x + 170, InputMaskRules::FormatZahl(tage, QStringLiteral("#,0;;\\ \\")), 2, false);
    pp.PrintText(x + 185, QStringLiteral("Tage"), 1, false);
    pp.PrintText(x + 370,
                 InputMaskRules::FormatZahl(prozent, QStringLiteral("#,0.00;;\\ \\")) + QStringLiteral(" %"),
                 2, true);
}

bool StammBlattDrucken(print::PrintEngine& pp, ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen,
                       const AuswahlKriterien& k, const DruckOptionen& o, bool vorschau, bool schnell) {
    const QString titel = Txt(6430);
    const QString font = printSettings().glPPFont;
    pp.LeftMargin(0);
    BIBModul01::PPDruckEinstellungen(pp, 1, QString());
    QString vorlage = QStringLiteral("Standard_02"), firma, kopf = QStringLiteral(" "), bez1, bez2;
    BIBModul01::DruckKopfVorlage(pp, titel, QString(), vorlage, firma, kopf, bez1, bez2, 1);
    if (!pp.StartDoc(vorschau ? 1 : 0, 1, titel, QStringLiteral("H"), 0)) return false;
    pp.SetFont(font, 10, false, false, false);
    AuswahlkriterienDrucken(pp, adr, k, o.kriterien);
    bool erste = true;
    for (const AuswahlZeile& z : zeilen) {
        if (pp.Cancelled()) break;
        if (!z.markiert) continue;
        QString match = z.match;
        // The row is looked up by its match code alone; its stored record number plays no part
        // here, unlike in the lists.
        qint32 satzNr = adr.SucheADR(match);
        if (satzNr <= 0) continue;
        adr.GetADR(satzNr);
        // Breaks before a sheet and not after it. As erste changes only once a record was found,
        // skipped rows produce no empty page, and the criteria share the page of the first sheet.
        if (!erste) pp.PageBreak(0);
        erste = false;
        Stammdaten(pp, adr, font);
        if (o.anmerkungen) Anmerkungen(pp, adr);
        if (o.branchen) Branchen(pp, adr);
        if (o.ansprechpersonen) Ansprechpersonen(pp, adr);
        if (o.weitereAdressen) WeitereAdressen(pp, adr);
        // Undoes the 8 points left by Stammdaten before the next sheet starts.
        pp.SetFont(font, 10);
    }
    // Must come before EndDoc, which completes the document.
    if (schnell) pp.SetViewerMode(true);
    return pp.EndDoc();
}

}  // namespace zk::adressdruck
