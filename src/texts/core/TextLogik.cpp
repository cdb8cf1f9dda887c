/*
 * Builds the address block for a note and prints a note with its own word wrap. The overload
 * taking seven strings does the formatting; the overload for an ADRV3Cls passes its fields there,
 * and AdressBlockVon opens the store just long enough to read one record for it. Drucken is
 * independent of these and sends the text to the engine line by line.
 */
#include "texts/core/TextLogik.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/PrintSettings.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

namespace TextLogik {

QString AdressBlock(const QString& anr, const QString& nam1, const QString& nam2, const QString& nam3,
                    const QString& str, const QString& plz, const QString& ort) {
    QString block;
    for (const QString& zeile : {anr, nam1, nam2, nam3, str})
        if (!zeile.isEmpty()) block += zeile + QStringLiteral("\r\n");
    return block + plz + QLatin1Char(' ') + ort + QStringLiteral("\r\n");
}

QString AdressBlock(const ADRV3Cls& a) {
    return AdressBlock(a.Anr(), a.Nam1(), a.Nam2(), a.Nam3(), a.Str(), a.PLZ(), a.Ort());
}

QString AdressBlockVon(qint32 satzNr) {
    ADRV3Cls adressen;
    if (!adressen.OpenADR(102)) return QString();
    qint32 nr = satzNr;
    adressen.GetADR(nr);
    const QString block = AdressBlock(adressen);
    adressen.CloseADR();
    return block;
}

bool Drucken(zk::print::PrintEngine& pp, const QString& titel, const QString& text, int ersteSeite) {
    QString vorlage = QStringLiteral("Standard_01"), firma, kopf, bez1, bez2;
    BIBModul01::DruckKopfVorlage(pp, titel, QString(), vorlage, firma, kopf, bez1, bez2, 1);
    BIBModul01::DruckFussInfo(pp, 1);
    pp.LeftMargin(0);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    // The field's value is the first page's number.
    if (!pp.StartDoc(1, std::max(1, ersteSeite), titel, QStringLiteral("H"), 0)) return false;
    pp.SetFont(zk::printSettings().glPPFont, 9);
    pp.IndentRight(500);
    // Line by line, each broken at blanks to the width left of the indent.
    const double breite = pp.BodyWidth() - 500;
    // CR LF pairs are replaced first; otherwise each would become two line ends and print an extra
    // empty line.
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& absatz : normal.split(QLatin1Char('\n'))) {
        QString zeile;
        for (const QString& wort : absatz.split(QLatin1Char(' '))) {
            const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
            // If "aa bb" fits and "aa bb cc" does not, "aa bb" is printed and "cc" starts the next
            // line. A word on an empty line is not measured, so one wider than the line is passed
            // on whole.
            if (!zeile.isEmpty() && pp.TextWidth(laenger) > breite) {
                pp.PrintText(0, zeile, 1, true, -1, 0, QString());
                zeile = wort;
            } else {
                zeile = laenger;
            }
        }
        // Prints what is left of the paragraph. An empty paragraph arrives here with an empty
        // zeile, which keeps the note's blank lines.
        pp.PrintText(0, zeile, 1, true, -1, 0, QString());
    }
    pp.IndentRight(0);
    pp.IndentLeft(0);
    pp.EndDoc();
    return true;
}

}  // namespace TextLogik
