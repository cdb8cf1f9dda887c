/*
 * Works out what remains to be paid after the VAT: it splits the boxes below the gross total into
 * earlier payments and amounts held back, and puts the outcome into texts. A box's meaning comes
 * from its sign and its name, so the name tests decide the arithmetic. NachUstHindernis names the
 * boxes that cannot be split this way; Abrechnen passes over these without a word, so the check
 * has to be asked separately.
 */
#include "einvoice/core/Zahlbetrag.h"

#include <cmath>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "einvoice/core/ERechnungAufbau.h"

namespace ZahlbetragDetail {

// Half a cent: amounts are rounded to cents, so anything smaller is zero with floating-point
// noise.
constexpr double kCentRest = 0.005;
constexpr double kProzentGleich = 0.000001;

// The boxes after the VAT: the amount line (options 14/15) and the percent line (29/30).
constexpr int kBetragName = 14, kBetragWert = 15, kProzentName = 29, kProzentWert = 30;

QString Fuellen(int nummer, const QVariantList& werte) {
    return zk::AppHelper::FillPlaceholders(zk::Txt(nummer), werte);
}

QString Geld(double betrag, const QString& waehrung) {
    return zk::einvoice::BetragText(betrag) + QLatin1Char(' ') + waehrung;
}

// value() gives an empty QVariant beyond the list's end, so a short list reads as an empty name.
QString Name(const QList<QVariant>& opt, int option) { return zk::QPTrim(opt.value(option).toString()); }

// A name that says the line reduces the price: no payment made, nothing held back.
bool IstNachlassName(const QString& name) {
    const QString n = name.toLower();
    return n.isEmpty() || n.contains(QStringLiteral("nachlass")) || n.contains(QStringLiteral("rabatt")) ||
           n.contains(QStringLiteral("skonto"));
}

}  // namespace ZahlbetragDetail

namespace zk::einvoice {

double Bruttobetrag(const std::vector<double>& gruppenBrutto) {
    double summe = 0;
    for (double b : gruppenBrutto) summe += b;
    return Cent(summe);
}

bool IstEinbehaltName(const QString& name) {
    const QString n = name.toLower();
    return n.contains(QStringLiteral("rücklass")) || n.contains(QStringLiteral("einbehalt"));
}

QString NachUstHindernis(const QList<QVariant>& opt) {
    namespace D = ZahlbetragDetail;
    const double prozent = opt.value(D::kProzentWert).toDouble();
    const double betrag = opt.value(D::kBetragWert).toDouble();
    if (prozent > D::kProzentGleich) return zk::Txt(96529);
    if (betrag > D::kProzentGleich) return zk::Txt(96536);
    if (prozent < -D::kProzentGleich && !IstEinbehaltName(D::Name(opt, D::kProzentName)))
        return D::Fuellen(96555, {D::Name(opt, D::kProzentName).isEmpty() ? zk::Txt(96531)
                                                                          : D::Name(opt, D::kProzentName)});
    const QString name = D::Name(opt, D::kBetragName);
    // The retention test comes first: a name holding both kinds of word counts as held back. A
    // negative amount under any other name passes, because Abrechnen takes it as a payment.
    if (betrag < -D::kProzentGleich && !IstEinbehaltName(name) && D::IstNachlassName(name))
        return D::Fuellen(96556, {name.isEmpty() ? zk::Txt(96533) : name});
    return {};
}

double Abrechnung::einbehalten() const {
    double summe = 0;
    for (const Einbehalt& e : einbehalte) summe += e.betrag;
    return Cent(summe);
}

double NachUstBetrag(const QList<QVariant>& opt, int option, double kurs) {
    return Cent(BIBModul01::RundenNachText(opt.value(option).toDouble() * kurs,
                                           QString::number(zk::currentProject().gProjNk)));
}

// Deductions are entered as negative percents, so the sign is dropped: -5 on 1190.00 gives 59.50.
double EinbehaltVon(double gesamt, double prozent) { return Cent(gesamt * std::fabs(prozent) / 100.0); }

// At 2 % on 1190.00 the rest is 1166.20 and the discount 23.80; taken as the difference, the two
// add up to the amount again.
double SkontoVon(double betrag, double prozent) {
    // The amount after the discount is rounded, as the printed tiers always did.
    return Cent(betrag - Cent(betrag - betrag * prozent / 100.0));
}

Abrechnung Abrechnen(double gesamt, const QList<QVariant>& opt, double kurs, bool gutschrift) {
    namespace D = ZahlbetragDetail;
    Abrechnung a;
    a.gutschrift = gutschrift;
    a.gesamt = Cent(gesamt);
    double bezahlt = NachUstBetrag(opt, 26, kurs);  // the deduction, always paid before
    const double prozent = opt.value(D::kProzentWert).toDouble();
    // Held back from the whole gross amount, not from what is open after payments. Example with
    // rate 1: 1190.00 gross, 200.00 deduction and -5 % retention give a claim of 990.00, 59.50
    // held back and 930.50 due now.
    if (prozent < -D::kProzentGleich && IstEinbehaltName(D::Name(opt, D::kProzentName)))
        a.einbehalte.push_back(
            {D::Name(opt, D::kProzentName), std::fabs(prozent), EinbehaltVon(a.gesamt, prozent)});
    // The sign is turned here, so a box with a positive amount fails the test below and is
    // ignored.
    const double betrag = -NachUstBetrag(opt, D::kBetragWert, kurs);
    const QString name = D::Name(opt, D::kBetragName);
    if (betrag >= D::kCentRest) {
        if (IstEinbehaltName(name))
            a.einbehalte.push_back({name, 0, betrag});
        else if (!D::IstNachlassName(name))
            bezahlt += betrag;
    }
    a.vorauszahlung = Cent(bezahlt);
    a.forderung = Cent(a.gesamt - a.vorauszahlung);
    a.jetzt = Cent(a.forderung - a.einbehalten());
    return a;
}

QString AbrechnungHindernis(const Abrechnung& a, const QString& waehrung) {
    // Only a retention larger than the claim is a hindrance: 50.00 open with 59.50 held back gives
    // -9.50. Without any retention a negative amount is simply a repayment.
    if (a.einbehalte.empty() || a.jetzt > -ZahlbetragDetail::kCentRest) return {};
    return ZahlbetragDetail::Fuellen(
        96551,
        {ZahlbetragDetail::Geld(a.vorauszahlung, waehrung), ZahlbetragDetail::Geld(a.forderung, waehrung),
         ZahlbetragDetail::Geld(a.einbehalten(), waehrung), ZahlbetragDetail::Geld(-a.jetzt, waehrung)});
}

QStringList EinbehaltZeilen(const Abrechnung& a, const QString& waehrung) {
    namespace D = ZahlbetragDetail;
    if (a.einbehalte.empty()) return {};
    QStringList zeilen{D::Fuellen(96552, {D::Geld(a.forderung, waehrung)})};
    for (const Einbehalt& e : a.einbehalte) {
        // A percent of 0 marks a retention entered as a fixed amount, which shows its name alone.
        const QString name =
            e.prozent > 0 ? e.name + QLatin1Char(' ') + BetragText(e.prozent) + QStringLiteral(" %") : e.name;
        zeilen << D::Fuellen(96553, {name, D::Geld(e.betrag, waehrung)});
    }
    zeilen << D::Fuellen(96554, {D::Geld(a.jetzt, waehrung)});
    return zeilen;
}

QString RueckzahlungText(const Abrechnung& a, const QString& waehrung) {
    // On a credit note a positive amount due goes to the customer, on an invoice a negative one.
    const double zurueck = a.gutschrift ? a.jetzt : -a.jetzt;
    if (zurueck < ZahlbetragDetail::kCentRest) return {};
    return ZahlbetragDetail::Fuellen(96550, {ZahlbetragDetail::Geld(zurueck, waehrung)});
}

bool KundeZahlt(const Abrechnung& a) { return !a.gutschrift && a.jetzt >= ZahlbetragDetail::kCentRest; }

QString StufenText(int tage, double prozent, double betrag, const QString& waehrung) {
    namespace D = ZahlbetragDetail;
    if (prozent <= 0) return D::Fuellen(96546, {tage});
    return D::Fuellen(96545, {tage, BetragText(prozent), D::Geld(betrag, waehrung),
                              D::Geld(SkontoVon(betrag, prozent), waehrung)});
}

}  // namespace zk::einvoice
