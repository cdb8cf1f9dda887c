#include "docprint/core/Zahlungsvereinbarungen.h"

#include <algorithm>
#include <array>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "einvoice/core/Zahlbetrag.h"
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
// The least room between a line's text and the due date after it.
constexpr double kZweitLuecke = 60;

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
    // the same discount, never converted again) and as printed; the second
    // currency's bracket on a line of its own where it would run into the
    // line's text ending at `textEnde`.
    const auto betragDrucken = [&](double netto, double nettoFW, double textEnde) {
        DokumentWaehrung beide = waehrung;
        beide.WaehrungsModus = 2;
        const bool eigeneZeile =
            zweit && KlammerStoesst(pp, beide, druckOpt, nettoFW, rechts - D::kZweitAbstand, textEnde);
        if (zweit && !eigeneZeile)
            PrintKlammerBetrag(pp, beide, druckOpt, nettoFW, rechts - D::kZweitAbstand);
        pp.PrintText(rechts, FormatBetrag(druckOpt, netto, 24, kBetragFormat), 2, true);
        if (eigeneZeile)
            PrintKlammerBetrag(pp, beide, druckOpt, nettoFW, rechts - D::kZweitAbstand, false, true);
    };
    const auto ende = [&](double links, const QString& text) { return links + pp.TextWidth(text); };
    const double betrag = angaben.betrag;
    const bool kundeZahlt = angaben.rueckzahlung.isEmpty() && betrag > D::kFastNull;
    qint32 letzteFrist = -1;
    for (const D::Stufe& s : D::kStufen) {
        if (!kundeZahlt) break;
        const int tage = druckOpt.value(s.tageOption).toInt();
        if (tage <= 0) continue;  // a tier without days
        kopfDrucken();
        const double prozent = druckOpt.value(s.prozentOption).toDouble();
        const bool ohneAbzug = prozent <= 0.0;
        const double netto =
            ohneAbzug ? betrag : zk::einvoice::Cent(betrag - zk::einvoice::SkontoVon(betrag, prozent));
        const double nettoFW =
            BIBModul01::RundenNachText(angaben.betragFW - angaben.betragFW * prozent / 100.0, "2");
        pp.PrintText(x, D::Fuellen(98500, tage), 1, false);
        if (datum > 0)
            pp.PrintText(x + D::kSpalteDatum, D::Fuellen(98501, BIBModul01::NumToDate(datum + tage)), 1);
        const QString skonto =
            ohneAbzug ? QStringLiteral("ohne Abzug")
                      : InputMaskRules::FormatZahl(prozent, kBetragFormat) + QStringLiteral(" % Skonto");
        pp.PrintText(x + D::kSpalteSkonto, skonto, 1);
        betragDrucken(netto, nettoFW, ende(x + D::kSpalteSkonto, skonto));
        letzteFrist = datum + tage;
        if (ohneAbzug) break;
    }
    const qint32 verzug =
        datum <= 0 ? 0 : (letzteFrist < 0 ? datum + D::kVerzugOhneFrist : letzteFrist + D::kVerzugNachFrist);
    const qint32 faellig = angaben.verzugGesetzt >= 1 ? angaben.verzugGesetzt : verzug;
    // Without tiers an amount to pay is payable without deduction by the
    // overdue day, the one set already or the one this print sets; what the
    // firm pays back is said so, by the same day.
    if (letzteFrist < 0 && kundeZahlt) {
        kopfDrucken();
        pp.PrintText(x, zk::Txt(96547), 1, false);
        const QString bis = D::Fuellen(98501, BIBModul01::NumToDate(faellig));
        if (faellig > 0) pp.PrintText(x + D::kSpalteSkonto, bis, 1);
        betragDrucken(betrag, angaben.betragFW,
                      faellig > 0 ? ende(x + D::kSpalteSkonto, bis) : ende(x, zk::Txt(96547)));
    } else if (!angaben.rueckzahlung.isEmpty()) {
        kopfDrucken();
        pp.PrintText(x, angaben.rueckzahlung, 1, faellig <= 0);
        if (faellig > 0)
            pp.PrintText(std::max(x + D::kSpalteSkonto, ende(x, angaben.rueckzahlung) + D::kZweitLuecke),
                         D::Fuellen(98501, BIBModul01::NumToDate(faellig)), 1, true);
    }
    for (const QString& zeile : angaben.einbehalt) {
        kopfDrucken();
        pp.PrintText(x, zeile, 1, true);
    }
    return verzug;
}

}  // namespace zk::docprint
