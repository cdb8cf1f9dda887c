// What an invoice asks to be paid, computed once for the printout and the
// e-invoice alike: the gross as the e-invoice states it, the lines after
// the VAT read by one rule (a deduction already paid, or a sum held back),
// the claim, what is to pay now, the payment tiers' amounts and the words
// the payment terms state them in.
//
// The rule for a line after the VAT (the amount box, options 14/15, and
// the percent box, options 29/30, alike): a line whose name says it is held
// back ("Haftrücklass", "Deckungsrücklass", "Rücklass", "Einbehalt", any
// name holding "rücklass" or "einbehalt") is a retention: it stays in the
// claim (BT-115) and the terms state it with what is to pay now. Any other
// negative amount line (a further partial invoice or payment) is a
// deduction already paid (BT-113), except one named as a reduction
// ("Nachlass", "Rabatt", "Skonto", or no name, which prints as
// "Pauschalnachlass"); any other negative percent line and every line that
// raises the amount is refused: its meaning cannot be read. The deduction
// of options 25 to 27 is always a deduction already paid.
//
// Rounding: every amount after the VAT is money in cents, also in projects
// with three decimals: it starts from the printed gross (the VAT groups'
// gross added up) rounded once to cents, and each amount after it is
// rounded once. Where the e-invoice's own gross (BT-112: the bases in cents
// plus their VAT in cents) is a cent from it, that cent is the e-invoice's
// rounding amount (BT-114), so its amount due is the page's.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace zk::einvoice {

// The gross the amount to pay starts from: the printed VAT groups' gross
// amounts added up, rounded once to cents.
double Bruttobetrag(const std::vector<double>& gruppenBrutto);

// Whether a line after the VAT with this name is a retention.
bool IstEinbehaltName(const QString& name);

// Why the lines after the VAT of these options cannot be read by the rule,
// saying where a retention and where a deduction belong; empty when they can.
QString NachUstHindernis(const QList<QVariant>& opt);

// A retention: its name as printed, its percent (0: an amount line) and amount.
struct Einbehalt {
    QString name;
    double prozent = 0;
    double betrag = 0;  // its magnitude, in cents
};

struct Abrechnung {
    double gesamt = 0;         // the gross (BT-112)
    double vorauszahlung = 0;  // the deductions already paid (BT-113)
    double forderung = 0;      // the claim: gross less deductions (BT-115)
    std::vector<Einbehalt> einbehalte;
    double jetzt = 0;  // to pay now: the claim less the retentions
    bool gutschrift = false;
    double einbehalten() const;
};

// The lines after the VAT for the gross `gesamt` in the printed currency;
// the options' amounts (project currency) converted by `kurs`, each rounded
// to the project's decimals, then to cents. A line the rule cannot read
// counts as nothing (the e-invoice is refused by NachUstHindernis).
Abrechnung Abrechnen(double gesamt, const QList<QVariant>& opt, double kurs, bool gutschrift);

// An amount of the options after the VAT in the printed currency, in cents.
double NachUstBetrag(const QList<QVariant>& opt, int option, double kurs);

// A retention of `prozent` percent of the gross `gesamt`, in cents (a magnitude).
double EinbehaltVon(double gesamt, double prozent);

// The discount of a tier on the amount to pay now, in cents.
double SkontoVon(double betrag, double prozent);

// Why an e-invoice cannot state the settlement; empty when it can: the
// deductions above the gross less the retention leave the firm owing while
// the standard's amount due, which keeps the retention, says the customer pays.
QString AbrechnungHindernis(const Abrechnung& a, const QString& waehrung);

// The lines that state the claim as the e-invoice carries it, where a
// retention is held back: "Gesamtforderung …", "davon … einbehalten …",
// "jetzt zu zahlen …"; empty without a retention.
QStringList EinbehaltZeilen(const Abrechnung& a, const QString& waehrung);

// What the firm pays back (a credit note, or deductions above the claim):
// "Wir überweisen Ihnen …"; empty when the customer pays or nothing is left.
QString RueckzahlungText(const Abrechnung& a, const QString& waehrung);

// Whether the customer is asked to pay (tiers and "Zahlbar ohne Abzug" apply).
bool KundeZahlt(const Abrechnung& a);

// A tier as the terms state it: "14 Tage 3,00 % Skonto von 44.400,00 EUR
// (1.332,00 EUR)", "30 Tage ohne Abzug".
QString StufenText(int tage, double prozent, double betrag, const QString& waehrung);

}  // namespace zk::einvoice
