/*
 * Both lists share one run: Laufen sets up the engine, starts the document and walks the rows,
 * while a lambda of the calling function prints the columns of one address. The lambda gets no
 * address passed in; it reads the record that Laufen has just loaded into adr with GetADR, so it
 * must not run before that call. What differs between the layouts, such as title, page template,
 * width and type size, travels in an Einrichtung. Margin, width and page template are set before
 * StartDoc, text is printed after it.
 */
#include "addressprint/core/AdressListen.h"

#include <functional>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

namespace zk::adressdruck {

namespace AdressListenDetail {

QString Getrimmt(const QString& s) { return s.trimmed(); }

// Joins country code and postcode with a hyphen: "D" and "80331" give "D-80331", a blank country
// code gives just "80331".
QString PlzText(const ADRV3Cls& adr) {
    const QString land = Getrimmt(adr.LndKen());
    return land.isEmpty() ? Getrimmt(adr.PLZ()) : land + QLatin1Char('-') + Getrimmt(adr.PLZ());
}

struct Einrichtung {
    QString titel;
    QString vorlage;  // empty: the default template
    QString kopfText;
    QString ausrichtung;
    double breite = 0;  // body width, 0: the template's
    double punkte = 10;
};

// Starts the document, walks the marked rows and prints each block.
bool Laufen(print::PrintEngine& pp, ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen,
            const AuswahlKriterien& k, const DruckOptionen& o, bool vorschau, const Einrichtung& e,
            const std::function<void()>& block) {
    const QString font = printSettings().glPPFont;
    pp.LeftMargin(0);
    if (e.breite > 0) pp.BodyWidth(e.breite);
    BIBModul01::PPDruckEinstellungen(pp, 1, QString());
    QString vorlage = e.vorlage, firma, kopf = e.kopfText, bez1, bez2;
    BIBModul01::DruckKopfVorlage(pp, e.titel, QString(), vorlage, firma, kopf, bez1, bez2, 1);
    // No text has been printed up to here, so a failed start returns without EndDoc.
    if (!pp.StartDoc(vorschau ? 1 : 0, 1, e.titel, e.ausrichtung, 0)) return false;
    pp.SetFont(font, e.punkte, false, false, false);
    AuswahlkriterienDrucken(pp, adr, k, o.kriterien);
    QChar vorher;
    for (const AuswahlZeile& z : zeilen) {
        // Leaves the loop and not the function, so that EndDoc below still closes the started
        // document.
        if (pp.Cancelled()) break;
        if (!z.markiert) continue;
        // The row's record, checked against its match code (followed when it moved).
        qint32 satzNr = adr.AdrSatzNrPruefen(z.satzNr, z.match);
        // Results below 2 count as no address; such a row prints nothing and leaves vorher
        // untouched.
        if (satzNr < 2) continue;
        adr.GetADR(satzNr);
        // Only printed rows take part in the group change.
        const QString nr = Getrimmt(adr.Nr());
        // A blank match code gives the null character, which is a group of its own here.
        const QChar gruppe = nr.isEmpty() ? QChar() : nr.at(0);
        // Match codes ADLER, AMSEL, BERG: the first finds vorher null and the second has the same
        // letter, so both just ask for space; B differs from A and starts a page. The letters are
        // compared as they are, so "a" and "A" are different groups.
        if (o.seitenumbruch && !vorher.isNull() && gruppe != vorher)
            pp.PageBreak(0);
        else
            pp.NeedSpace(100);
        block();
        vorher = gruppe;
    }
    return pp.EndDoc();
}

// Draws a rule from von to the page width with the same distance above and below: abstand 10 moves
// the position down by 20 in total.
void Linie(print::PrintEngine& pp, double von, double abstand) {
    pp.MoveDown(abstand);
    pp.DrawLine(von, pp.GetY(4), pp.GetPageWidth(), pp.GetY(4), 4);
    pp.MoveDown(abstand);
}

}  // namespace AdressListenDetail

using namespace AdressListenDetail;

bool AdressListeDrucken(print::PrintEngine& pp, ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen,
                        const AuswahlKriterien& k, const DruckOptionen& o, bool vorschau) {
    // A width of 0 makes Laufen skip BodyWidth, so the page template decides it.
    const Einrichtung e{Txt(85010), QString(), QStringLiteral(" "), QStringLiteral("H"), 0, 10};
    return Laufen(pp, adr, zeilen, k, o, vorschau, e, [&] {
        pp.PrintText(0, Getrimmt(adr.Nr()), 1, false);
        pp.PrintText(250, pp.FitText(Getrimmt(adr.Nam1()), 780), 1, false);
        pp.PrintText(1050, pp.FitText(Getrimmt(adr.Str()), 710), 1, true);
        pp.PrintText(250, pp.FitText(Getrimmt(adr.Nam2()), 780), 1, false);
        const QString ort = PlzText(adr) + QLatin1Char(' ') + Getrimmt(adr.Ort());
        pp.PrintText(1050, Getrimmt(adr.LndKen()).isEmpty() ? pp.FitText(ort, 710) : ort, 1, true);
        // The third name gets a line only when filled, so an address takes two or three lines
        // above its rule.
        if (!Getrimmt(adr.Nam3()).isEmpty())
            pp.PrintText(250, pp.FitText(Getrimmt(adr.Nam3()), 780), 1, true);
        pp.SetPen(0, 2, 0);
        Linie(pp, 0, 10);
    });
}

bool AdressListeQuerDrucken(print::PrintEngine& pp, ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen,
                            const AuswahlKriterien& k, const DruckOptionen& o, bool vorschau) {
    const Einrichtung e{Txt(6460), QStringLiteral("Standard_03"), QString(), QStringLiteral("Q"), 2550, 8};
    // Looked up once for the whole run. The lambda holds these labels by reference, which works
    // because Laufen calls it before returning and does not keep it.
    const QString tel = Txt(6465) + QLatin1Char(':'), fax = Txt(2415) + QLatin1Char(':'),
                  mail = Txt(6440) + QLatin1Char(':');
    return Laufen(pp, adr, zeilen, k, o, vorschau, e, [&] {
        pp.PrintText(0, Getrimmt(adr.Nr()), 1, false);
        // The changed style is for the first name only and is taken back at once, so that the
        // other columns stay plain.
        pp.SetFont(std::nullopt, std::nullopt, true);
        pp.PrintText(220, pp.FitText(Getrimmt(adr.Nam1()), 750), 1, false);
        pp.SetFont(std::nullopt, std::nullopt, false);
        pp.PrintText(950, pp.FitText(Getrimmt(adr.Str()), 750), 1, false);
        pp.PrintText(1600, tel, 1, false);
        pp.PrintText(1690, pp.FitText(Getrimmt(adr.Tel1()), 680), 1, true);
        const QString plz = PlzText(adr);
        // The second line appears as soon as one of its four values is filled; with none of them
        // the next line moves up and leaves no gap.
        if (!Getrimmt(adr.Nam2()).isEmpty() || !plz.isEmpty() || !Getrimmt(adr.Ort()).isEmpty() ||
            !Getrimmt(adr.Tel2()).isEmpty()) {
            pp.PrintText(220, pp.FitText(Getrimmt(adr.Nam2()), 750), 1, false);
            pp.PrintText(950, pp.FitText(plz + QLatin1Char(' ') + Getrimmt(adr.Ort()), 750), 1, false);
            pp.PrintText(1690, pp.FitText(Getrimmt(adr.Tel2()), 680), 1, true);
        }
        if (!Getrimmt(adr.Fax()).isEmpty() || !Getrimmt(adr.Nam3()).isEmpty()) {
            pp.PrintText(220, pp.FitText(Getrimmt(adr.Nam3()), 780), 1, false);
            pp.PrintText(1600, fax, 1, false);
            pp.PrintText(1690, pp.FitText(Getrimmt(adr.Fax()), 680), 1, true);
        }
        if (!Getrimmt(adr.Email()).isEmpty()) {
            pp.PrintText(1600, mail, 1, false);
            pp.PrintText(1690, pp.FitText(Getrimmt(adr.Email()), 680), 1, true);
        }
        qint16 anz = 0;
        // With the option off, anz stays 0 and the contact block below is skipped without reading
        // the persons.
        if (o.ansprechpersonen) adr.GetAnspPers(anz);
        if (anz > 0) {
            pp.MoveDown(10);
            for (int i = 1; i <= anz; ++i) {
                // Asked for before the rule is drawn, so that the rule is not parted from the
                // person it introduces.
                pp.NeedSpace(100);
                pp.SetPen(0, 2, 0);
                Linie(pp, 220, 5);
                // The parts are joined with fixed blanks, and simplified() removes the surplus
                // ones: a blank form of address with "Anna" and "Berg" gives "Anna Berg".
                const QString name = (pp.FitText(Getrimmt(adr.apAnr(i)), 290) + QLatin1Char(' ') +
                                      pp.FitText(Getrimmt(adr.apNam1(i)), 580) + QLatin1Char(' ') +
                                      pp.FitText(Getrimmt(adr.apNam2(i)), 580))
                                         .simplified();
                pp.PrintText(220, name, 1, false);
                pp.PrintText(950, adr.apSex(i), 1, false);
                pp.PrintText(1600, tel, 1, false);
                if (!Getrimmt(adr.apTel1(i)).isEmpty())
                    pp.PrintText(1690, pp.FitText(Getrimmt(adr.apTel1(i)), 680), 1, false);
                // The line is ended here and not by the phone number, because it must also end
                // when the person has no first number.
                pp.NewLine(1.0);
                if (!Getrimmt(adr.apTel2(i)).isEmpty())
                    pp.PrintText(1690, pp.FitText(Getrimmt(adr.apTel2(i)), 680), 1, true);
                if (!Getrimmt(adr.apFax(i)).isEmpty()) {
                    pp.PrintText(1600, fax, 1, false);
                    pp.PrintText(1690, pp.FitText(Getrimmt(adr.apFax(i)), 680), 1, true);
                }
                if (!Getrimmt(adr.ApEmail(i)).isEmpty()) {
                    pp.PrintText(1600, mail, 1, false);
                    pp.PrintText(1690, pp.FitText(Getrimmt(adr.ApEmail(i)), 680), 1, true);
                }
            }
        }
        // Set anew for each address, since the rules between the contact persons leave the pen at
        // 0, 2, 0.
        pp.SetPen(0, 0, 0);
        Linie(pp, 0, 10);
    });
}

}  // namespace zk::adressdruck
