// The statistics printout by goods group or cost type.
#include "statistics/core/GruppenStatistikDruck.h"

#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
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

// Prints the goods group or cost type statistics as two nested levels, customer within group or
// group within customer. GruppenStatistikDrucken sets up the page and its column legend, then
// GruppenLauf walks the work file once and adds each record to an inner, an outer and a grand sum.
// A change of key closes the finished level, prints its sum and resets it. This relies on records
// being sorted by outer, then inner key. Two switches decide whether detail lines and inner sums
// appear, and a third adds the purchase price columns.
QString SummenZahl(double v) { return InputMaskRules::FormatZahl(v, QStringLiteral("#,0.00;;\\ \\")); }

QString OhneEndBlanks(QString s) {
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// One level's totals. The three are always added together, so a sum line fits the lines above it.
struct Summen {
    double netto = 0, ek = 0, diff = 0;
    void add(double n, double e, double d) { netto += n, ek += e, diff += d; }
};

// Keeps references to the order and the group list, so both must outlive the run.
class GruppenLauf {
public:
    GruppenLauf(zk::print::PrintEngine& pp, const GruppenDruckAuftrag& a, const QList<StatistikGruppe>& g,
                StatistikBlatt* blatt)
        : pp_(pp), a_(a), gruppen_(g), blatt_(blatt) {
        // The amount columns are measured back from the page width, so the object may be created
        // only once the page is set up. At a width of 2550 they end at 2050, 2300 and 2550.
        const double w = pp.GetPageWidth();
        // The index means the same column in both layouts. Without purchase prices, 5, 8 and 10
        // hold 0 and must not be printed to.
        if (a.ekPreis)
            x_ = {0, 200, 450, 1220, 1250, 1500, 1650, 1800, w - 500, w - 250, w};
        else
            x_ = {0, 200, 450, 1220, 1250, 0, 1500, 1600, 0, w, 0};
        // Unit prices show at least two decimals, more if the project asks for it: a gProjNk of 3
        // gives "#,0.000".
        betragFormat_ = QStringLiteral("#,0.") + QString(qMax<int>(2, zk::currentProject().gProjNk), u'0');
    }

    void koerper(StatistikArbeitsdatei& datei) {
        NotizDrucken(pp_, a_.notiz, a_.aktion, a_.dokumente);
        for (qint32 i = 1; i <= datei.anzahl(); ++i) {
            if (pp_.Cancelled()) return;
            const GruppenFelder f = GruppenSatzLesen(datei.satz(i));
            QString aussen, innen, aussenName, innenName;
            if (a_.kundenZuerst) {
                aussen = f.schluessel1;
                // Goes through a number so that the key loses blanks and leading zeros: "0012"
                // becomes "12". The other branch does the same for the outer key.
                innen = QString::number(qint16(f.schluessel2.trimmed().toInt()));
                // The name is fetched only on a change of key and is empty otherwise, so it may be
                // copied to the label only inside the blocks that handle the change.
                if (aussen != letzterAussen_) aussenName = modZk4_01::KundenName(aussen.trimmed());
                if (innen != letzterInnen_ && a_.gruppensummen)
                    innenName = GruppenName(gruppen_, innen.toShort());
            } else {
                const qint16 nr = qint16(f.schluessel1.trimmed().toInt());
                aussen = QString::number(nr);
                innen = f.schluessel2;
                if (aussen != letzterAussen_) aussenName = GruppenName(gruppen_, nr);
                if (innen != letzterInnen_ && a_.gruppensummen)
                    innenName = modZk4_01::KundenName(innen.trimmed());
            }
            // The first record has to open a group even if its key is empty and therefore equals
            // the initial letzterAussen_.
            if (i == 1 || aussen != letzterAussen_) {
                // Inner before outer, and both before the remembered keys and labels change,
                // because the sum lines still print the old ones.
                innenEnde();
                aussenEnde();
                if (a_.gruppensummen) {
                    pp_.NeedSpace(200);
                    if (i > 1) pp_.MoveDown(30);
                    pp_.SetFont(std::nullopt, 11, true);
                    pp_.PrintText(0, OhneEndBlanks(aussen), 1, false, -1, 0);
                    pp_.PrintText(x_[2], aussenName, 1, false, -1, 0);
                    pp_.NewLine(1);
                }
                letzterAussen_ = aussen;
                aussenLabel_ = aussenName;
                letzterInnen_.clear();
                innenLabel_.clear();
                // letzterInnen_ has just been cleared, so an empty inner key would not be noticed
                // as new; the flag forces the inner group to open.
                ersteInnen_ = true;
            }
            if (ersteInnen_ || innen != letzterInnen_) {
                // After a change of the outer group the inner sum is already 0, so this second
                // call prints nothing.
                innenEnde();
                if (a_.detail) {
                    pp_.NeedSpace(150);
                    pp_.MoveDown(20);
                    pp_.SetFont(std::nullopt, 9, true);
                    pp_.PrintText(0, OhneEndBlanks(innen), 1, false, -1, 0);
                    pp_.PrintText(x_[2], innenName, 1, false, -1, 0);
                    pp_.NewLine(1);
                }
                letzterInnen_ = innen;
                innenLabel_ = innenName;
                ersteInnen_ = false;
            }
            // The purchase price is per unit: 4 times 5 pieces is 20, and a net amount of 30
            // leaves a difference of 10. Without purchase prices both values are 0 here and in the
            // sums and the workbook.
            const double ek = a_.ekPreis ? f.ekPreis * f.mg : 0;
            const double diff = a_.ekPreis ? f.netto - ek : 0;
            if (a_.detail) detailZeile(f, ek, diff);
            // Each record enters all three levels at once, so the grand total does not depend on
            // which group sums are printed.
            innen_.add(f.netto, ek, diff);
            aussen_.add(f.netto, ek, diff);
            gesamt_.add(f.netto, ek, diff);
        }
        // No further key closes the last groups, so it is done here, in the same order as in the
        // loop.
        innenEnde();
        aussenEnde();
        pp_.NewLine(1);
        pp_.SetFont(std::nullopt, 10, true);
        pp_.PrintText(0, QStringLiteral("Gesamtsumme"), 1, false, -1, 0);
        summen(gesamt_);
        pp_.DrawHLine(3, 0, 0, 0, 4);
    }

private:
    // Prints only the amount columns and ends the line with the last one; key and label must be
    // printed before the call.
    void summen(const Summen& s) {
        if (a_.ekPreis) {
            pp_.PrintText(x_[8], SummenZahl(s.ek), 2, false, -1, 0);
            pp_.PrintText(x_[9], SummenZahl(s.netto), 2, false, -1, 0);
            pp_.PrintText(x_[10], SummenZahl(s.diff), 2, true, -1, 0);
        } else {
            pp_.PrintText(x_[9], SummenZahl(s.netto), 2, true, -1, 0);
        }
    }

    void detailZeile(const GruppenFelder& f, double ek, double diff) {
        pp_.NeedSpace(50);
        pp_.SetFont(std::nullopt, 8, false);
        pp_.PrintText(x_[0], OhneEndBlanks(f.nr), 1, false, -1, 0);
        pp_.PrintText(x_[1], OhneEndBlanks(f.artikel), 1, false, -1, 0);
        // The text starts at 450 and is fitted to 600, which keeps it clear of the quantity ending
        // at 1220.
        pp_.PrintText(x_[2], pp_.FitText(OhneEndBlanks(f.text), 600), 1, false, -1, 0);
        pp_.PrintText(x_[3], SummenZahl(f.mg), 2, false, -1, 0);
        pp_.PrintText(x_[4], OhneEndBlanks(f.eh), 1, false, -1, 0);
        if (a_.ekPreis)
            pp_.PrintText(x_[5], InputMaskRules::FormatZahl(f.ekPreis, betragFormat_), 2, false, -1, 0);
        pp_.PrintText(x_[6], InputMaskRules::FormatZahl(f.ep, betragFormat_), 2, false, -1, 0);
        pp_.PrintText(x_[7], SummenZahl(f.rab), 2, false, -1, 0);
        if (a_.ekPreis) {
            pp_.PrintText(x_[8], SummenZahl(ek), 2, false, -1, 0);
            pp_.PrintText(x_[9], SummenZahl(f.netto), 2, false, -1, 0);
            pp_.PrintText(x_[10], SummenZahl(diff), 2, true, -1, 0);
        } else {
            pp_.PrintText(x_[9], SummenZahl(f.netto), 2, true, -1, 0);
        }
    }

    void innenEnde() {
        // Groups whose net amounts cancel out, such as 50 and -50, print no sum line; the small
        // limit absorbs rounding remainders of the additions.
        if (std::fabs(innen_.netto) > 0.0001 && a_.gruppensummen) {
            pp_.NeedSpace(100);
            // With detail lines the key already stands in the heading, so only a rule and the name
            // are needed. Without them this line is the group's only one and must print the key
            // itself.
            if (a_.detail) {
                pp_.DrawHLine(2, 0, 0, 0, 4);
                pp_.SetFont(std::nullopt, 9, true);
            } else {
                pp_.SetFont(std::nullopt, 9, false);
                pp_.PrintText(0, OhneEndBlanks(letzterInnen_), 1, false, -1, 0);
            }
            pp_.PrintText(x_[2], innenLabel_, 1, false, -1, 0);
            summen(innen_);
            pp_.SetFont(std::nullopt, std::nullopt, false);
            pp_.MoveDown(5);
        }
        // Resets even when nothing was printed; otherwise the amounts would run into the next
        // group.
        innen_ = {};
    }

    void aussenEnde() {
        // The limit also governs the workbook, which gets its row inside this block: one per outer
        // group with a net amount, and none for inner groups.
        if (std::fabs(aussen_.netto) > 0.0001) {
            pp_.NeedSpace(100);
            if (a_.gruppensummen) {
                pp_.SetFont(std::nullopt, 10, true);
                pp_.DrawHLine(2, 0, 0, 0, 4);
                pp_.PrintText(0, QStringLiteral("Summe"), 1, false, -1, 0);
            } else {
                // Without group sums no heading was printed, so the whole group is this one line
                // with key, name and amounts.
                pp_.SetFont(std::nullopt, 10);
                pp_.PrintText(0, OhneEndBlanks(letzterAussen_), 1, false, -1, 0);
            }
            pp_.PrintText(x_[2], aussenLabel_, 1, false, -1, 0);
            summen(aussen_);
            if (blatt_)
                blatt_->gruppenZeile(OhneEndBlanks(letzterAussen_), aussenLabel_, aussen_.netto, aussen_.ek,
                                     aussen_.diff);
            if (a_.gruppensummen) {
                pp_.SetFont(std::nullopt, std::nullopt, false);
                pp_.DrawHLine(2, 0, 0, 0, 4);
                pp_.NewLine(1);
            }
        } else if (a_.gruppensummen) {
            // The heading has been printed but no sum follows, so just a small gap is left.
            pp_.MoveDown(20);
        }
        aussen_ = {};
        innen_ = {};
    }

    zk::print::PrintEngine& pp_;
    const GruppenDruckAuftrag& a_;
    const QList<StatistikGruppe>& gruppen_;
    StatistikBlatt* blatt_;
    std::array<double, 11> x_{};
    QString betragFormat_;
    Summen innen_, aussen_, gesamt_;
    QString letzterAussen_, letzterInnen_, aussenLabel_, innenLabel_;
    bool ersteInnen_ = true;
};

}  // namespace

// An empty kind counts as "A". "B" with cost types gives "Bestellungsstatistik - Kostenarten".
QString GruppenTitel(const GruppenDruckAuftrag& a) {
    const QChar b = a.aktion.isEmpty() ? u'A' : a.aktion.at(0);
    const QString art = b == u'R'   ? QStringLiteral("Rechnungs")
                        : b == u'B' ? QStringLiteral("Bestellungs")
                        : b == u'G' ? QStringLiteral("Auftrags")
                                    : QStringLiteral("Anbots");
    return art + QStringLiteral("statistik - ") +
           (a.kostenarten ? QStringLiteral("Kostenarten") : QStringLiteral("Warengruppen"));
}

bool GruppenStatistikDrucken(zk::print::PrintEngine& pp, StatistikArbeitsdatei& datei,
                             const GruppenDruckAuftrag& a, const QList<StatistikGruppe>& gruppen,
                             StatistikBlatt* blatt) {
    const QString titel = GruppenTitel(a);
    // Customer order takes precedence; the cost type or goods group is named only when the groups
    // are the outer level. The text goes into the page header through projBez1.
    const QString sortierung =
        QStringLiteral("Sortierung nach ") + (a.kundenZuerst  ? QStringLiteral("Kunden")
                                              : a.kostenarten ? QStringLiteral("Kostenarten")
                                                              : QStringLiteral("Warengruppen"));
    // The window's page end: the legend's font and place, and the column
    // legend while the detail lines print.
    const bool detail = a.detail, ek = a.ekPreis;
    pp.AddEndPageHandler([&pp, detail, ek](int) {
        pp.SetFont(zk::printSettings().glPPFont, 8, false, false, true);
        pp.SetY(10, 2);
        if (detail) {
            const double w = pp.GetPageWidth();
            const auto t = [&pp](double x, const char* s, int al, bool ende = false) {
                pp.PrintText(x, QString::fromUtf8(s), al, ende, -1, 0);
            };
            if (ek) {
                // The positions repeat those in GruppenLauf's x_ for the same layout; a column
                // moved there must be moved here as well, or the legend no longer stands under its
                // figures.
                t(0, "Nr", 1), t(200, "Art Nr", 1), t(450, "Artikel Bezeichnung", 1), t(1220, "Mg", 2),
                    t(1250, "EH", 1), t(1500, "EK-Preis", 2), t(1650, "VK-Preis", 2), t(1800, "Rabatt", 2),
                    t(w - 500, "EK-Betrag", 2), t(w - 250, "VK-Betrag", 2), t(w, "Delta VK-EK", 2, true);
            } else {
                t(0, "Nr", 1), t(200, "Art Nr", 1), t(450, "Artikel Bezeichnung", 1), t(1220, "Mg", 2),
                    t(1250, "EH", 1), t(1500, "VK-Preis", 2), t(1600, "Rabatt", 2),
                    t(w, "VK-Betrag", 2, true);
            }
        }
        // Takes back the fifth font setting switched on above, so that it does not carry over into
        // what prints next.
        pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    });
    QString vorlage = QStringLiteral("Standard_02"), firma, kopfText, projBez1 = sortierung, projBez2;
    BIBModul01::DruckKopfVorlage(pp, titel, QString(), vorlage, firma, kopfText, projBez1, projBez2, 1);
    pp.TopMargin(50);
    pp.LeftMargin(50);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    // The extra columns need a wider body. It is set before the document starts and before
    // GruppenLauf derives its columns from the page width.
    if (a.ekPreis) pp.BodyWidth(2550);
    if (!pp.StartDoc(a.ausgabe, 1, titel, a.ekPreis ? QStringLiteral("Q") : QStringLiteral("H"), 0))
        return false;
    // A cancelled document skips the body but still reaches EndDoc, and the result stays true.
    if (!pp.Cancelled()) {
        pp.SetFont(zk::printSettings().glPPFont, 10, false, false, false);
        GruppenLauf(pp, a, gruppen, blatt).koerper(datei);
    }
    pp.EndDoc();
    return true;
}

}  // namespace zk::statistics
