#include "docprint/core/Zahlungsvereinbarungen.h"

#include <array>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/InputMaskRules.h"

namespace ZahlungsvereinbarungenDetail {

// The columns of a tier's line from the block's x: days, due date, discount.
constexpr double kSpalteDatum = 250;
constexpr double kSpalteSkonto = 600;
// Where the amount in the second currency ends, left of the amount.
constexpr double kZweitAbstand = 350;
constexpr qint32 kVerzugNachFrist = 3;
constexpr qint32 kVerzugOhneFrist = 17;
constexpr double kFastNull = 0.0001;

struct Stufe {
    int tageOption, prozentOption;
};
constexpr std::array<Stufe, 3> kStufen = {{{18, 19}, {20, 21}, {22, 23}}};

QString Fuellen(int nummer, const QVariant& wert) {
    return zk::AppHelper::FillPlaceholders(zk::Txt(nummer), {wert});
}

}  // namespace ZahlungsvereinbarungenDetail

namespace zk::docprint {

qint32 PrintZahlungsvereinbarungen(zk::print::PrintEngine& pp, const QList<QVariant>& druckOpt,
                                   const DokumentWaehrung& waehrung, double x, double rechts,
                                   const ZahlungsAngaben& angaben, qint32 datum) {
    namespace D = ZahlungsvereinbarungenDetail;
    const QString nk = QString::number(zk::currentProject().gProjNk);
    const bool zweit = waehrung.WaehrungsModus == 2 || waehrung.EndsummenZweit;
    bool kopf = false;
    const auto kopfDrucken = [&] {
        if (kopf) return;
        pp.NewLine();
        pp.SetFont(std::nullopt, 10.0, true);
        pp.PrintText(x, QStringLiteral("Zahlungsvereinbarungen"), 1, true);
        pp.SetFont(std::nullopt, 10.0, false);
        kopf = true;
    };
    // The amount of a line, in the second currency (the recap's amount less
    // the same discount, never converted again) and as printed.
    const auto betragDrucken = [&](double netto, double nettoFW) {
        if (zweit) {
            DokumentWaehrung beide = waehrung;
            beide.WaehrungsModus = 2;
            PrintKlammerBetrag(pp, beide, druckOpt, nettoFW, rechts - D::kZweitAbstand);
        }
        pp.PrintText(rechts, FormatBetrag(druckOpt, netto, 24, kBetragFormat), 2, true);
    };
    const double betrag = angaben.betrag;
    qint32 letzteFrist = -1;
    for (const D::Stufe& s : D::kStufen) {
        const int tage = druckOpt.value(s.tageOption).toInt();
        if (tage <= 0) continue;  // a tier without days
        kopfDrucken();
        const double prozent = druckOpt.value(s.prozentOption).toDouble();
        const bool ohneAbzug = prozent <= 0.0;
        const double netto = BIBModul01::RundenNachText(betrag - betrag * prozent / 100.0, nk);
        const double nettoFW =
            BIBModul01::RundenNachText(angaben.betragFW - angaben.betragFW * prozent / 100.0, "2");
        pp.PrintText(x, D::Fuellen(98500, tage), 1, false);
        if (datum > 0)
            pp.PrintText(x + D::kSpalteDatum, D::Fuellen(98501, BIBModul01::NumToDate(datum + tage)), 1);
        pp.PrintText(x + D::kSpalteSkonto,
                     ohneAbzug
                         ? QStringLiteral("ohne Abzug")
                         : InputMaskRules::FormatZahl(prozent, kBetragFormat) + QStringLiteral(" % Skonto"),
                     1);
        betragDrucken(netto, nettoFW);
        letzteFrist = datum + tage;
        if (ohneAbzug) break;
    }
    const qint32 verzug =
        datum <= 0 ? 0 : (letzteFrist < 0 ? datum + D::kVerzugOhneFrist : letzteFrist + D::kVerzugNachFrist);
    // Without tiers an amount to pay is payable without deduction by the
    // overdue day, the one set already or the one this print sets.
    if (letzteFrist < 0 && betrag > D::kFastNull) {
        kopfDrucken();
        pp.PrintText(x, zk::Txt(96547), 1, false);
        const qint32 faellig = angaben.verzugGesetzt >= 1 ? angaben.verzugGesetzt : verzug;
        if (faellig > 0)
            pp.PrintText(x + D::kSpalteSkonto, D::Fuellen(98501, BIBModul01::NumToDate(faellig)), 1);
        betragDrucken(betrag, angaben.betragFW);
    }
    if (!angaben.einbehalt.isEmpty()) {
        kopfDrucken();
        pp.PrintText(x, angaben.einbehalt, 1, true);
    }
    return verzug;
}

}  // namespace zk::docprint
