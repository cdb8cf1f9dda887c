// The article statistics printout.
#include "statistics/core/ArtikelStatistikDruck.h"

#include "base/core/PrintSettings.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "docprint/core/PPLegendenCls.h"
#include "documents/core/ListenSuche.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "statistics/core/StatistikArbeitsdatei.h"
#include "statistics/core/StatistikBlatt.h"
#include "statistics/core/StatistikDruckTeile.h"
#include "statistics/core/StatistikSaetze.h"
#include "ui/core/InputMaskRules.h"

namespace zk::statistics {

namespace {

// Prints the article statistics in one pass over the work file. ArtikelStatistikDrucken prepares
// the shared legend, the header template and the margins, starts the document and hands the body
// to Lauf. Lauf opens a block whenever the article number changes and collects quantity and amount
// until artikelEnde closes the block and carries its amount into the grand total. The blocks come
// out whole only if the records arrive sorted by article, because just the previous number is
// remembered. Cancelling ends the body without sums, but the document is still closed.
const QString kZahl = QStringLiteral("#,0.00;;\\ \\");

// The first letter picks the kind: "R" gives "Rechnungsartikelstatistik". An empty text counts as
// "A", and a letter without its own case also falls through to "Anbots".
QString ArtikelTitel(const QString& aktion) {
    const QChar b = aktion.isEmpty() ? u'A' : aktion.at(0);
    const QString art = b == u'R'   ? QStringLiteral("Rechnungs")
                        : b == u'B' ? QStringLiteral("Bestellungs")
                        : b == u'G' ? QStringLiteral("Auftrags")
                                    : QStringLiteral("Anbots");
    return art + QStringLiteral("artikelstatistik");
}

// Shares the pattern of SummeText, so a quantity or amount of 0 leaves its column blank.
QString DruckZahl(double v) { return InputMaskRules::FormatZahl(v, kZahl); }

// A text field of the record as printed: without its trailing blanks.
QString DruckFeld(const QString& t) {
    QString s = t;
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// Holds the running state of one printout; the sums and remembered keys start empty, so each
// printout needs a new object.
class Lauf {
public:
    Lauf(zk::print::PrintEngine& pp, StatistikBlatt* blatt) : pp_(pp), blatt_(blatt) {}

    void koerper(StatistikArbeitsdatei& datei, const ArtikelDruckAuftrag& a) {
        NotizDrucken(pp_, a.notiz, a.aktion, a.dokumente);
        // Both bounds are padded to 14 characters and compared with the record's article as text,
        // so "10" lies before "9". The loop has no branch for an empty upper bound;
        // BisWertVorbelegen has to settle that first.
        QString von = BIBModul01::PadRight(a.von, 14), bis = BIBModul01::PadRight(a.bis, 14);
        BIBModul01::BisWertVorbelegen(von, bis);
        const double w = pp_.GetPageWidth();
        for (qint32 i = 1; i <= datei.anzahl(); ++i) {
            if (pp_.Cancelled()) return;
            const ArtikelFelder f = ArtikelSatzLesen(datei.satz(i));
            // A skipped record leaves the remembered article and the sums untouched, so it neither
            // opens nor closes a block.
            if (f.artikel < von || f.artikel > bis) continue;
            if (f.artikel != letzterArtikel_) {
                // The remembered article is null only until the first heading; without this test
                // the printout would begin with an empty line.
                if (!letzterArtikel_.isNull()) {
                    artikelEnde();
                    pp_.NewLine(1);
                }
                // Space is requested before the heading prints, so that it is not left alone at
                // the foot of a page.
                pp_.NeedSpace(200);
                pp_.SetFont(std::nullopt, std::nullopt, true);
                pp_.PrintText(0, DruckFeld(f.artikel), 1, false, -1, 0);
                pp_.PrintText(300, DruckFeld(f.text), 1, false, -1, 0);
                pp_.PrintText(w, DruckFeld(f.eh), 2, false, -1, 0);
                pp_.NewLine(1);
                pp_.SetFont(std::nullopt, std::nullopt, false);
                letzterArtikel_ = f.artikel;
            }
            // The workbook is optional. It gets its row after the range test, so it holds the same
            // positions as the paper.
            if (blatt_) blatt_->artikelZeile(f);
            pp_.PrintText(0, DruckFeld(f.nr), 1, false, -1, 0);
            pp_.PrintText(300, DruckFeld(f.kdNr), 1, false, -1, 0);
            // The name is looked up only when the customer number changes and is reused for the
            // following positions, even across an article change.
            if (f.kdNr != letzterKunde_) {
                letzterKunde_ = f.kdNr;
                kundenName_ = modZk4_01::KundenName(f.kdNr.trimmed());
            }
            pp_.PrintText(600, kundenName_, 1, false, -1, 0);
            pp_.PrintText(1500, DruckZahl(f.mg), 2, false, -1, 0);
            pp_.PrintText(w, DruckZahl(f.netto), 2, true, -1, 0);
            menge_ += f.mg;
            betrag_ += f.netto;
            ++positionen_;
        }
        // No later article closes the last block, and its amount reaches gesamt_ only through this
        // call. With no record in the range it prints nothing, and the total stays 0.
        artikelEnde();
        pp_.SetFont(std::nullopt, std::nullopt, true);
        pp_.NewLine(1.5);
        pp_.DrawHLine(2, 0, 0, 0, 4);
        pp_.PrintText(600, QStringLiteral("Gesamt"), 1, false, -1, 0);
        pp_.PrintText(w, DruckZahl(gesamt_), 2, true, -1, 0);
        pp_.SetFont(std::nullopt, std::nullopt, false);
        pp_.DrawHLine(4, 0, 0, 0, 4);
    }

private:
    void artikelEnde() {
        // A single position would only be repeated by its sum. Two positions of 5 and -5 pieces at
        // 100 and -100 also print no sum line, while 5 and -5 at 100 and -80 do, because the
        // amount is 20.
        if (positionen_ >= 2 && (menge_ != 0 || betrag_ != 0)) {
            pp_.NeedSpace(100);
            pp_.MoveDown(3);
            pp_.DrawHLine(2, 0, 0, 0, 4);
            pp_.MoveDown(3);
            pp_.PrintText(1500, DruckZahl(menge_), 2, false, -1, 0);
            pp_.PrintText(pp_.GetPageWidth(), DruckZahl(betrag_), 2, false, -1, 0);
            pp_.NewLine(0.5);
        }
        // Stands outside the condition so that articles without a sum line count too: blocks of
        // 100 + 50 and of 30 give a total of 180, though only the first prints a sum.
        gesamt_ += betrag_;
        menge_ = betrag_ = 0;
        positionen_ = 0;
    }

    zk::print::PrintEngine& pp_;
    StatistikBlatt* blatt_;
    double menge_ = 0, betrag_ = 0, gesamt_ = 0;
    int positionen_ = 0;
    QString letzterArtikel_, letzterKunde_, kundenName_;
};

}  // namespace

bool ArtikelStatistikDrucken(zk::print::PrintEngine& pp, StatistikArbeitsdatei& datei,
                             const ArtikelDruckAuftrag& a, StatistikBlatt* blatt) {
    const QString titel = ArtikelTitel(a.aktion);
    // The legend is program-wide state and must be set before the first page ends.
    zk::printSettings().gLegende = QString::fromLatin1(kLegendeArtikel);
    // The window's page end sets the legend's font and place; the painter paints it.
    pp.AddEndPageHandler([&pp](int) {
        pp.SetFont(zk::printSettings().glPPFont, 8, false, false, true);
        pp.SetY(10, 2);
    });
    PPLegendenCls legende;
    legende.SetPPReferenz(pp);
    QString vorlage = QStringLiteral("Standard_02"), firma, kopfText, projBez1, projBez2;
    BIBModul01::DruckKopfVorlage(pp, titel, QString(), vorlage, firma, kopfText, projBez1, projBez2, 1);
    pp.TopMargin(50);
    pp.LeftMargin(80);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    // False is returned only here; a printout cancelled later still runs EndDoc and returns true.
    if (!pp.StartDoc(a.ausgabe, 1, titel, QStringLiteral("H"), 0)) return false;
    if (!pp.Cancelled()) {
        pp.SetFont(zk::printSettings().glPPFont, 10, false, false, false);
        Lauf(pp, blatt).koerper(datei, a);
    }
    pp.EndDoc();
    return true;
}

}  // namespace zk::statistics
