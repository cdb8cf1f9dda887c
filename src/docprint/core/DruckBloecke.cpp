/*
 * Provides the formatting, price and VAT helpers that document bodies call while printing. They
 * keep no state of their own: amounts are changed through reference parameters, and a changed
 * underline or font size is put back before returning. The threshold 0.0001 decides both which VAT
 * groups receive a share and which are printed.
 */
#include "docprint/core/DruckBloecke.h"

#include <algorithm>
#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/NumberFormats.h"
#include "base/core/Rounding.h"
#include "documents/core/PositionBetrag.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/InputMaskRules.h"

namespace zk::docprint {

QString FormatBetrag(const QList<QVariant>& druckOpt, double wert, int laenge, const QString& format) {
    // A list too short to hold option 3 also yields 0 here and so prints dots; a negative length
    // gives an empty string.
    if (druckOpt.value(3).toInt() == 0) return QString(qMax(laenge, 0), QLatin1Char('.'));
    return InputMaskRules::FormatZahl(wert, format);
}

QString ProjektFormat() {
    // Fewer than two decimals are raised to two, so a project set to 0 still prints 12.00 rather
    // than 12.
    const int nk = std::max<int>(zk::currentProject().gProjNk, 2);
    return nk == 2 ? kBetragFormat : BIBModul01::ZahlenFormatLeer(BIBModul01::ZahlenFormat(nk));
}

void HalbeZeileVor(zk::print::PrintEngine& pp, qint16 flag) {
    if (flag == 0) pp.NewLine(0.5);
}

void ApplyPosRabatt(qint16 pa, double rab, double& lo, double& so, double& ep) {
    if (std::fabs(rab) <= 0.0001) return;
    // The price is reduced first because the split needs the new price beside the old shares: 60
    // and 40 at 10 % off 100 become 54 and 36 of 90.
    ep = modZk4_01::NettoEinheitspreis(ep, rab);
    if (pa > 0) {
        const modZk4_01::PreisAnteile a = modZk4_01::AnteileZumPreis(lo, so, ep);
        lo = a.lohn;
        so = a.sonst;
    }
}

void VerteileAufUstGruppen(UstGruppenTabelle& gruppen, double betrag) {
    // Relies on anteil having been set from the bases beforehand. A negative amount lowers the
    // base: -20 at a share of 0.6 turns 600 into 588.
    for (UstGruppe& g : gruppen)
        if (std::fabs(g.basis) > 0.0001) g.basis += betrag * g.anteil;
}

bool KlammerStoesst(const zk::print::PrintEngine& pp, const DokumentWaehrung& waehrung,
                    const QList<QVariant>& druckOpt, double betrag, double x, double textEnde) {
    constexpr double kLuecke = 60;  // the least room between a text and the bracket
    // Must build the same string as PrintKlammerBetrag, or the measured width no longer fits the
    // printed one.
    const double breite =
        pp.TextWidth(QStringLiteral("(") + waehrung.Waehrung2 + QLatin1Char(' ') +
                     FormatBetrag(druckOpt, betrag, 24, kBetragFormat).trimmed() + QStringLiteral(")"));
    // With x at 1000, a width of 300 and a text ending at 650, the bracket would start at 700,
    // short of the 710 needed, so it collides.
    return x - breite < textEnde + kLuecke;
}

void PrintKlammerBetrag(zk::print::PrintEngine& pp, const DokumentWaehrung& waehrung,
                        const QList<QVariant>& druckOpt, double betrag, double x, bool zeileVor,
                        bool zeileNach) {
    if (waehrung.WaehrungsModus != 2) return;
    if (zeileVor) pp.NewLine();
    // Remembered so that text already being underlined stays so after the bracket.
    const bool unterstrichen = pp.CurrentFont().underline;
    pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    pp.PrintText(x,
                 QStringLiteral("(") + waehrung.Waehrung2 + QLatin1Char(' ') +
                     FormatBetrag(druckOpt, betrag, 24, kBetragFormat).trimmed() + QStringLiteral(")"),
                 2, false);
    pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, unterstrichen);
    if (zeileNach) pp.NewLine();
}

void PrintUstZeilen(zk::print::PrintEngine& pp, const UstGruppenTabelle& gruppen, bool benutzt,
                    const QList<QVariant>& druckOpt, double rechts) {
    if (!benutzt) return;
    // Where the columns end, from the right edge: gross, VAT, net base, percent.
    constexpr double kUst = 250, kBasis = 500, kProzent = 800, kName = 120;
    const double groesse = pp.CurrentFont().size;
    pp.SetFont(std::nullopt, 8.0);
    for (std::size_t nr = 0; nr < gruppen.size(); ++nr) {
        const UstGruppe& g = gruppen[nr];
        // Skipping keeps nr as the group's real table index, so the printed numbers may have gaps.
        if (std::fabs(g.basis) <= 0.0001) continue;
        pp.PrintText(0, QString::number(nr), 1, false);
        pp.PrintText(kName, g.name, 1, false);
        pp.PrintText(rechts - kProzent,
                     InputMaskRules::FormatZahl(g.prozent, QStringLiteral("#,0.00")) + QStringLiteral(" %"),
                     2, false);
        const QString format = ProjektFormat();
        pp.PrintText(rechts - kBasis, FormatBetrag(druckOpt, g.basis, 16, format), 2, false);
        pp.PrintText(rechts - kUst, FormatBetrag(druckOpt, g.ust, 16, format), 2, false);
        // Only this last column passes true; the five before it pass false and share its line.
        pp.PrintText(rechts, FormatBetrag(druckOpt, g.brutto, 16, format), 2, true);
    }
    pp.DrawHLine(1, 0, 0, rechts);
    pp.SetFont(std::nullopt, groesse);
}

}  // namespace zk::docprint
