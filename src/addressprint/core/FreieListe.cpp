/*
 * Merges each marked address into a rich-text template and prints the results one below the other.
 * The text server holds the template, loaded once; for each address WerteSetzen fills its
 * variables, UpdateFields puts them into the text and GetRTF hands the result to the print engine.
 * The variables are declared before the template is loaded, and the template comes before the page
 * setup, because its title and size decide the document's title and orientation. The ways out
 * after loading close the server.
 */
#include "addressprint/core/FreieListe.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/PrintSettings.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "textserver/core/TextServer.h"

namespace zk::adressdruck {

namespace FreieListeDetail {

QString Getrimmt(const QString& s) { return s.trimmed(); }

// The free print variables of one address, in the order they are set.
void WerteSetzen(textserver::TextServer& tx, ADRV3Cls& adr) {
    const QString land = Getrimmt(adr.LndKen());
    tx.SetVarValue(2000, Getrimmt(adr.Nr()));
    tx.SetVarValue(2003, Getrimmt(adr.Anr()));
    tx.SetVarValue(2004, Getrimmt(adr.Nam1()));
    tx.SetVarValue(2005, Getrimmt(adr.Nam2()));
    tx.SetVarValue(2006, Getrimmt(adr.Nam3()));
    tx.SetVarValue(2007, Getrimmt(adr.Str()));
    tx.SetVarValue(2008, Getrimmt(adr.pf()));
    // Same form as in the other lists: "D-80331" with a country code, "80331" without.
    tx.SetVarValue(2009,
                   land.isEmpty() ? Getrimmt(adr.PLZ()) : land + QLatin1Char('-') + Getrimmt(adr.PLZ()));
    if (!land.isEmpty()) {
        QString anderer;
        tx.SetVarValue(2025, adr.GetLänderCodeName(2, land, anderer));
    }
    tx.SetVarValue(2010, Getrimmt(adr.Ort()));
    tx.SetVarValue(2011, Getrimmt(adr.Tel1()));
    tx.SetVarValue(2012, Getrimmt(adr.Tel2()));
    tx.SetVarValue(2013, Getrimmt(adr.Fax()));
    tx.SetVarValue(2014, Getrimmt(adr.Email()));
    tx.SetVarValue(2015, Getrimmt(adr.www()));
    tx.SetVarValue(2016, adr.AnmTxt());
    qint16 anz = 0;
    adr.GetAnspPers(anz);
    for (int i = 1; i <= anz && i <= 3; ++i)
        tx.SetVarValue(2020 + i, (Getrimmt(adr.apAnr(i)) + QLatin1Char(' ') + Getrimmt(adr.apNam1(i)) +
                                  QLatin1Char(' ') + Getrimmt(adr.apNam2(i)))
                                     .simplified());
}

}  // namespace FreieListeDetail

FreieListeErgebnis FreieListeDrucken(print::PrintEngine& pp, ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen,
                                     const AuswahlKriterien& k, const DruckOptionen& o, bool vorschau,
                                     const QString& vorlage) {
    namespace D = FreieListeDetail;
    textserver::TextServer tx;
    QList<ADRDruckVars::FeldV3> variablen;
    ADRV3Cls::InitFreieDruckVars(variablen);
    // The declarations have to be complete before EndVariables; the numbers used in WerteSetzen
    // refer to them.
    for (const ADRDruckVars::FeldV3& v : variablen) tx.AddVariable(v);
    tx.EndVariables();
    tx.SetTemplateUse(false);
    tx.ClearDocument();
    // The template goes through the text server's bounded reader; merged
    // values enter as text.
    if (!tx.LoadDocument(vorlage, textserver::kFormatRtf)) {
        tx.CloseServer();
        return FreieListeErgebnis::VorlageFehlt;
    }
    tx.SetDocumentMode(2);
    const QString titel = tx.DocumentTitle();
    // Only the proportion counts. A page as wide as it is high is treated as landscape.
    const bool hoch = tx.PageHeight() > tx.PageWidth();
    pp.LeftMargin(0);
    pp.TopMargin(0);
    // The same body width as the landscape list; portrait keeps the width of the page template.
    if (!hoch) pp.BodyWidth(2550);
    BIBModul01::PPDruckEinstellungen(pp, 1, QString());
    QString seite = hoch ? QStringLiteral("Standard_02") : QStringLiteral("Standard_02a"), firma,
            kopf = QStringLiteral(" "), bez1, bez2;
    BIBModul01::DruckKopfVorlage(pp, titel, QString(), seite, firma, kopf, bez1, bez2, 1);
    if (!pp.StartDoc(vorschau ? 1 : 0, 1, titel, hoch ? QStringLiteral("H") : QStringLiteral("Q"), 0)) {
        // The document has not started, so just the text server needs closing.
        tx.CloseServer();
        return FreieListeErgebnis::NichtGestartet;
    }
    pp.SetFont(printSettings().glPPFont, 8, false, false, false);
    AuswahlkriterienDrucken(pp, adr, k, o.kriterien);
    QChar vorher;
    for (const AuswahlZeile& z : zeilen) {
        if (pp.Cancelled()) break;
        if (!z.markiert) continue;
        const qint32 satzNr = adr.AdrSatzNrPruefen(z.satzNr, z.match);
        if (satzNr < 2) continue;
        // GetADR gets a variable of its own, so the checked number can stay const.
        qint32 n = satzNr;
        adr.GetADR(n);
        const QString nr = D::Getrimmt(adr.Nr());
        const QChar gruppe = nr.isEmpty() ? QChar() : nr.at(0);
        // The first printed address finds vorher null and causes no break; later ones are compared
        // with the address printed before, not with skipped rows.
        if (o.seitenumbruch && !vorher.isNull() && gruppe != vorher)
            pp.PageBreak(0);
        else
            pp.NeedSpace(100);
        D::WerteSetzen(tx, adr);
        // The order matters: fetched before the update, the text would still hold the values of
        // the previous address.
        tx.UpdateFields();
        pp.PrintRTF(0, tx.GetRTF());
        vorher = gruppe;
    }
    // Also reached after a cancel, so the started document is closed before the server.
    const bool ok = pp.EndDoc();
    tx.CloseServer();
    // A failing EndDoc is reported with the same value as a document that did not start.
    return ok ? FreieListeErgebnis::Gedruckt : FreieListeErgebnis::NichtGestartet;
}

}  // namespace zk::adressdruck
